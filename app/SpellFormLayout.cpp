// The main window's layout: the menu, the tab strip and the two game pages with every
// control at its place. Controls anchored to the right or bottom edge are re-placed when
// the window is resized.

#include "app/SpellForm.h"

#include "game/LanguageTable.h"
#include "controls/ALProgressBar.h"
#include "controls/MyUtils.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "app/MenuBarStyle.h"
#include "app/WordKey.h"
#include "platform/Colors.h"
#include "platform/StopWatchClock.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabBar>

namespace {

// Height of the tab strip; both game pages start directly below it, and the strip itself spans the
// page's full width.
constexpr int TabHeight = 22;
// Height of the Lettrix top panel that holds the progress bar, grade and donate button; the
// right-hand panel and the word grid start below it.
constexpr int TopPanelHeight = 48;
// The key area on the left: the word grid starts at this x, and the typed-word label spans it less
// 16 pixels on each side, 338 pixels wide.
constexpr int LeftColumnWidth = 370;
constexpr int DesignedWidth = 775;
// The message line: left 12 and 296 wide at the designed width, anchored to both sides.
constexpr int MsgLeft = 12;
// At the designed width this is 775 - 12 - 296 = 467, so a page 775 wide gives the message 296
// pixels and a page 1000 wide gives it 521.
constexpr int MsgRightMargin = DesignedWidth - MsgLeft - 296;
// The right-hand column's buttons and clock, from the right-hand panel's left edge.
constexpr int RightColumnLeft = 18;

// Setting the palette alone does not paint a frame or label; auto-fill makes the widget fill its
// background with the Window colour.
void Paint(QWidget *w, TColor background, TColor text = clBlack)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Colors::ToQColor(background));
    p.setColor(QPalette::WindowText, Colors::ToQColor(text));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Sizes are set in pixels, not points, so text keeps fitting the fixed pixel places the controls
// are given below.
QFont PixelFont(const QString &family, int pixels, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

CanvasFont GridFont(const QString &family, int pixels, TColor color)
{
    CanvasFont font;
    font.name = family;
    font.height = pixels;
    font.color = color;
    return font;
}

QFrame *MakePanel(QWidget *parent, const QString &name, TColor color)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    Paint(panel, color);
    return panel;
}

// Only the text colour is set and auto-fill stays off, so the label shows its parent's background.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
                  TColor color = clBlack)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Colors::ToQColor(color));
    label->setPalette(p);
    return label;
}

// A button as every window of the game has them: 30 pixels high, rounded, with a white bold
// caption on the given colour.
TPanelButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                         TColor color)
{
    auto *button = new TPanelButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->ApplyProgramLook(color);
    button->SetCaption(caption);
    return button;
}

StopWatchClock *MakeClock(QWidget *parent, const QString &name, const QRect &place, ClockDisplayMode mode)
{
    auto *clock = new StopWatchClock(parent);
    clock->setObjectName(name);
    clock->SetDisplayMode(mode);
    clock->setGeometry(place);
    return clock;
}

} // namespace

// Runs from the constructor before FormCreate; the menu is built before the pages because its
// measured height sets the page's minimum height.
void TSpellForm::BuildLayout()
{
    // Registers the compiled resources so the ":/flags/..." paths used by FlagIcon in BuildMenu
    // can be found.
    Q_INIT_RESOURCE(resources);
    KeyFilter = std::make_unique<KeyPreviewFilter>(*this); // every typed key reaches the game first
    setWindowTitle(QStringLiteral("Quillmoor"));
    // The designed size is both the start size and the minimum; ReadSettings later resizes the
    // window to the stored place.
    resize(DesignedSize);
    setMinimumSize(DesignedSize);
    BuildMenu();

    PageScroller = new QScrollArea(this);
    PageScroller->setObjectName(QStringLiteral("PageScroller"));
    PageScroller->setFrameShape(QFrame::NoFrame);
    // The page grows with the viewport but never below its minimum size; below that the scroll
    // area scrolls instead.
    PageScroller->setWidgetResizable(true);
    // Every key belongs to the game; the scroll bars are there for the mouse.
    PageScroller->setFocusPolicy(Qt::NoFocus);
    Page = new QWidget;
    Page->setObjectName(QStringLiteral("Page"));
    // The pages are laid out for the designed window less its menu bar.
    MenuHeight = menuBar()->heightForWidth(DesignedSize.width());
    // A non-positive answer means the menu bar gave no height for that width, so its size hint is
    // used instead.
    if (MenuHeight <= 0)
        MenuHeight = menuBar()->sizeHint().height();
    // For example, with a menu bar 21 pixels high the page's minimum is the designed width by the
    // designed height less 21.
    Page->setMinimumSize(DesignedSize.width(), DesignedSize.height() - MenuHeight);
    PageScroller->setWidget(Page);
    setCentralWidget(PageScroller);
    // Through eventFilter, each resize of the page re-places all anchored controls in PlacePages.
    Page->installEventFilter(this);
    Paint(Page, clActiveCaption);

    // The tab bar only switches: both game panels are siblings under Page, and ShowGamePage shows
    // the one whose index matches state_.Game (0 Lettrix, 1 Guessly!).
    Tab = new QTabBar(Page);
    Tab->setObjectName(QStringLiteral("Tab"));
    Tab->addTab(QStringLiteral("Lettrix"));
    Tab->addTab(QStringLiteral("Guessly!"));
    Tab->setCurrentIndex(0);
    Tab->setExpanding(false);
    Tab->setDrawBase(true);
    Tab->setFixedHeight(TabHeight);
    // FormShow blocks this signal while it sets the stored tab, so TabChange runs there only when
    // it is called on purpose.
    connect(Tab, &QTabBar::currentChanged, this, [this] { TabChange(); });

    // ConnectButtons must come after both pages, because it connects buttons from both and
    // installs the filter on QuintlePanel.
    BuildLettrixPage();
    BuildQuintlePage();
    ConnectButtons();
}

void TSpellForm::BuildMenu()
{
    QMenuBar *bar = menuBar();
    // The Language menu shows its flag beside its name.
    auto *style = new MenuBarStyle(QApplication::style()->name());
    // setStyle does not take ownership, so the style is parented to the bar and is deleted with
    // it.
    style->setParent(bar);
    bar->setStyle(style);
    OptionsItem = bar->addAction(QStringLiteral("Options"));
    OptionsItem->setObjectName(QStringLiteral("Options"));
    LanguageMenu = bar->addMenu(QStringLiteral("Language"));
    LanguageMenu->setObjectName(QStringLiteral("Language"));
    // The array index is the language number: the same index picks the flag, the LanguageClick
    // argument and the text set in RetranslateUi.
    const std::array<const char *, 7> names = {"English", "Danish", "French", "Swedish", "German", "Italian", "Spanish"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        LanguageItems[i] = LanguageMenu->addAction(FlagIcon(int(i)), QString::fromLatin1(names[i]));
        LanguageItems[i]->setObjectName(QString::fromLatin1(names[i]));
        LanguageItems[i]->setCheckable(true);
        // Queued, so that the menu is gone from the screen before the switch takes its time.
        connect(LanguageItems[i], &QAction::triggered, this, [this, i] { LanguageClick(int(i)); }, Qt::QueuedConnection);
    }
    // Index 0 is English, so the menu starts with the English flag.
    LanguageMenu->setIcon(FlagIcon(0));
    HistoryItem = bar->addAction(QStringLiteral("History"));
    HistoryItem->setObjectName(QStringLiteral("History"));
    HelpItem = bar->addAction(QStringLiteral("Help"));
    HelpItem->setObjectName(QStringLiteral("Help"));
}

void TSpellForm::BuildLettrixPage()
{
    LettrixPanel = MakePanel(Page, QStringLiteral("LettrixPanel"), clActiveCaption);

    TopPanel = MakePanel(LettrixPanel, QStringLiteral("TopPanel"), clActiveCaption);
    PBar = new TALProgressBar(TopPanel);
    PBar->setObjectName(QStringLiteral("PBar"));
    // Only the height and top are kept; PlacePages recomputes the width from the page width.
    PBar->setGeometry(24, 11, 560, 26);
    PBar->SetBackgroundColor(clGradientInactiveCaption);
    PBar->SetBarColor1(clLime);
    PBar->SetShowPosText(false);
    // The grade label gets the progress bar's exact geometry in PlacePages, so its centred text is
    // drawn over the bar.
    Grade = MakeLabel(TopPanel, QStringLiteral("Grade"), QString(),
                      PixelFont(QStringLiteral("Times New Roman"), 24, true));
    Grade->setAlignment(Qt::AlignCenter);
    // The x of 0 is temporary: PlacePages keeps the button 24 pixels from the right edge.
    DonateBtn0 = MakeButton(TopPanel, QStringLiteral("DonateBtn0"), QStringLiteral("Donate"), QRect(0, 9, 136, 30), clMenuHighlight);

    Grid = new TVarnelGrid(LettrixPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    // Rows 30 pixels high leave room for the 24-pixel font.
    Grid->SetDefaultRowHeight(30);
    Grid->SetFont(GridFont(QStringLiteral("Segoe UI"), 24, clBlack));
    Grid->SetColor(clActiveCaption);
    Grid->SetBorder(false);
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    Grid->SetScrollBars(ScrollBarsMode::None);
    Grid->SetOptions({});
    // Cell formatting and mouse releases are forwarded to the window, which decides what each cell
    // looks like and what a click does.
    Grid->OnGetCellFormat = [this](TVarnelGrid &, int col, int row, TGridDrawState, TFormatOptions &format) {
        GridGetCellFormat(col, row, format);
    };
    Grid->OnMouseUp = [this](StringGrid &, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { GridMouseUp(x, y); };
    // Found words that need more room than the grid has scroll sideways.
    Grid->SetScrollBars(ScrollBarsMode::AutoHorizontal);
    // Every key belongs to the game; the lists only show and take clicks.
    Grid->setFocusPolicy(Qt::NoFocus);

    RightPanel = MakePanel(LettrixPanel, QStringLiteral("RightPanel"), clActiveCaption);
    WordCountLabel = MakeLabel(RightPanel, QStringLiteral("WordCountLabel"), QString(),
                               PixelFont(QStringLiteral("Segoe UI Semibold"), 19, true));
    // The x of 18 is the designed column start; PlacePages shifts this label and the two buttons
    // and clock below by the panel's widening.
    WordCountLabel->setGeometry(18, 14, 136, 26);
    AnswerBtn = MakeButton(RightPanel, QStringLiteral("AnswerBtn"), QStringLiteral("Answers"), QRect(18, 48, 136, 30), clMenuHighlight);
    NewGameBtn0 = MakeButton(RightPanel, QStringLiteral("NewGameBtn0"), QStringLiteral("New Game"), QRect(18, 92, 136, 30), clMenuHighlight);
    Clock0 = MakeClock(RightPanel, QStringLiteral("Clock0"), QRect(18, 182, 136, 136), ClockDisplayMode::Analog);
    RankGrid = new TVarnelGrid(RightPanel);
    RankGrid->setObjectName(QStringLiteral("RankGrid"));
    RankGrid->SetFixedRows(0);
    RankGrid->SetFixedCols(0);
    RankGrid->SetColCount(1);
    // Nine rows of 18 pixels, which is why the list below is 9 * 18 + 2 = 164 pixels high, ending
    // at y 494.
    RankGrid->SetRowCount(9);
    RankGrid->SetDefaultRowHeight(18);
    RankGrid->SetOptions({});
    RankGrid->SetBorder(false);
    RankGrid->SetScrollBars(ScrollBarsMode::None);
    RankGrid->SetColor(clActiveCaption);
    RankGrid->SetFont(GridFont(QStringLiteral("Segoe UI"), 15, clWhite));
    RankGrid->setFocusPolicy(Qt::NoFocus);
    // Its one column is as wide as the list.
    RankGrid->SetAutoFillColumns(true);
    // The longest title ("Master's in" and a language name) needs the panel's full width.
    RankGrid->setGeometry(0, 330, RightPanelWidth, 9 * 18 + 2);
    RankGrid->OnGetCellFormat = [this](TVarnelGrid &, int, int row, TGridDrawState, TFormatOptions &format) {
        RankGridGetCellFormat(row, format);
    };
    // The rows are drawn by the window: numbers right-aligned in one field, titles after it.
    RankGrid->DefaultDrawing = false;
    RankGrid->OnDrawCell = [this](StringGrid &, Canvas &canvas, int, int row, const QRect &rect, TGridDrawState) {
        RankGridDrawCell(canvas, row, rect);
    };

    Msg = MakeLabel(LettrixPanel, QStringLiteral("Msg"), QString(), PixelFont(QStringLiteral("Segoe UI"), 21));
    // The y and height stay fixed; PlacePages changes only the width, keeping 12 pixels on the
    // left and the right-hand margin derived above.
    Msg->setGeometry(MsgLeft, 80, 296, 70);
    Msg->setWordWrap(true);
    // Plain text, so a message containing markup characters is shown as written.
    Msg->setTextFormat(Qt::PlainText);
    NewWord = MakeLabel(LettrixPanel, QStringLiteral("NewWord"), QStringLiteral(" "),
                        PixelFont(QStringLiteral("Times New Roman"), 24, true));

    // The three buttons are placed in PlacePages at x 8, 128 and 248, each 114 wide with 6 pixels
    // between them, ending at 362 inside the 370-pixel key column.
    ShuffleBtn = MakeButton(LettrixPanel, QStringLiteral("ShuffleBtn"), QStringLiteral("Shuffle"), QRect(0, 0, 114, 30), clMenuHighlight);
    EnterBtn = MakeButton(LettrixPanel, QStringLiteral("EnterBtn"), QStringLiteral("Enter"), QRect(0, 0, 114, 30), clMenuHighlight);
    DeleteBtn = MakeButton(LettrixPanel, QStringLiteral("DeleteBtn"), QStringLiteral("Delete"), QRect(0, 0, 114, 30), clMenuHighlight);

    // The keys are children of LettrixPanel, so that panel must exist first.
    CreateKeys();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here; the timer is not started.
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &TSpellForm::Timer1Timer);

    // The keys are painted above the whole Lettrix page; clicks pass through to the page.
    KeyLayer = new QWidget(Page);
    KeyLayer->setObjectName(QStringLiteral("KeyLayer"));
    // Mouse events pass through to LettrixPanel, whose filter finds the key under the pointer.
    KeyLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Paint events of this layer are drawn by FormPaint in eventFilter, which draws keys only
    // while the Lettrix tab is current.
    KeyLayer->installEventFilter(this);
    // The filter turns presses and releases on this panel into key presses, and its resizes into
    // key moves.
    LettrixPanel->installEventFilter(this);
}

void TSpellForm::ConnectButtons()
{
    // Both pages' donate buttons open the same page, and their new-game buttons start a game
    // through the same slot.
    for (TPanelButton *donate : {DonateBtn0, DonateBtn1})
        connect(donate, &TPanelButton::clicked, this, &TSpellForm::DonateBtnClick);
    for (TPanelButton *newGame : {NewGameBtn0, NewGameBtn1})
        connect(newGame, &TPanelButton::clicked, this, &TSpellForm::NewGameClick);
    connect(EnterBtn, &TPanelButton::clicked, this, &TSpellForm::EnterBtnClick);
    // Delete on Lettrix and Backspace on Guessly! share the same handler.
    for (TPanelButton *backspace : {DeleteBtn, BackspaceBtn1})
        connect(backspace, &TPanelButton::clicked, this, &TSpellForm::WordBackSpace);
    connect(ShuffleBtn, &TPanelButton::clicked, this, &TSpellForm::ShuffleBtnClick);
    // The filter's only Guessly! case is a mouse release, which ends a pending key press.
    QuintlePanel->installEventFilter(this);
    connect(AnswerBtn, &TPanelButton::clicked, this, &TSpellForm::AnswersClick);
    connect(OptionsItem, &QAction::triggered, this, &TSpellForm::OptionsClick);
    connect(HistoryItem, &QAction::triggered, this, &TSpellForm::HistoryClick);
    connect(HelpItem, &QAction::triggered, this, &TSpellForm::HelpClick);
}

void TSpellForm::BuildQuintlePage()
{
    QuintlePanel = MakePanel(Page, QStringLiteral("QuintlePanel"), clMoneyGreen);
    Label1 = MakeLabel(QuintlePanel, QStringLiteral("Label1"), QStringLiteral("Guessly!"),
                       PixelFont(QStringLiteral("Times New Roman"), 48, true));
    Label1->setAlignment(Qt::AlignCenter);

    Block = MakePanel(QuintlePanel, QStringLiteral("Block"), clMoneyGreen);
    // 370 by 396 holds the board exactly: five letters 74 wide and six rows 66 high.
    Block->setGeometry(120, 76, 370, 396);
    // Row names the letter cells by row letter and position, e.g. row 0 position 0 is "wa1" and
    // row 5 position 4 is "wf5".
    const QString rowLetters = QStringLiteral("abcdef");
    for (int row = 0; row < 6; ++row) {
        QuintleRows[std::size_t(row)] = MakePanel(Block, QStringLiteral("Quintle%1").arg(row), clMenuBar);
        QuintleRows[std::size_t(row)]->setGeometry(0, row * 66, 370, 66);
        QuintleRows[std::size_t(row)]->setFont(PixelFont(QStringLiteral("Arial"), 32, true));
        for (int position = 0; position < 5; ++position) {
            auto *letter = new QLabel(QuintleRows[std::size_t(row)]);
            letter->setObjectName(QStringLiteral("w%1%2").arg(rowLetters.at(row)).arg(position + 1));
            letter->setFrameStyle(QFrame::Panel | QFrame::Raised);
            letter->setLineWidth(5);
            letter->setAlignment(Qt::AlignCenter);
            letter->setTextFormat(Qt::PlainText);
            letter->setGeometry(position * 74, 0, 74, 66);
            // Paint turns on auto-fill so the raised cell shows the button-face colour over the
            // row's panel colour.
            Paint(letter, clBtnFace);
            // The board is indexed position first, then row.
            QuintleBoard[std::size_t(position)][std::size_t(row)] = letter;
        }
    }

    UsedGrid = new TVarnelGrid(QuintlePanel);
    UsedGrid->setObjectName(QStringLiteral("UsedGrid"));
    // Ten pixels below the board, which ends at 76 + 396 = 472.
    UsedGrid->setGeometry(120, 482, 370, 78);
    BadWord = MakeLabel(QuintlePanel, QStringLiteral("BadWord"), QStringLiteral("Word not accepted"),
                        PixelFont(QStringLiteral("Segoe UI"), 19, true, true), clRed);
    BadWord->setGeometry(120, 566, 370, 28);
    BadWord->setAlignment(Qt::AlignCenter);
    // Starts hidden; the label is only made visible when it is needed.
    BadWord->hide();

    // The x of 616 is temporary: PlacePages moves this column to 24 + 136 pixels from the right
    // edge, 615 on a page 775 wide, with the clock indented by Clock1Indent.
    DonateBtn1 = MakeButton(QuintlePanel, QStringLiteral("DonateBtn1"), QStringLiteral("Donate"), QRect(616, 75, 136, 30), clGreen);
    NewGameBtn1 = MakeButton(QuintlePanel, QStringLiteral("NewGameBtn1"), QStringLiteral("New Game"), QRect(616, 140, 136, 30), clGreen);
    Clock1 = MakeClock(QuintlePanel, QStringLiteral("Clock1"), QRect(616, 205, 136, 30), ClockDisplayMode::Digital);
    EnterBtn1 = MakeButton(QuintlePanel, QStringLiteral("EnterBtn1"), QStringLiteral("Enter"), QRect(616, 300, 136, 30), clGreen);
    BackspaceBtn1 = MakeButton(QuintlePanel, QStringLiteral("BackspaceBtn1"), QStringLiteral("Backspace"), QRect(616, 345, 136, 30), clGreen);
    CompleteQuintlePage();
}

// Can be called before Page exists, and then does nothing.
void TSpellForm::PlacePages()
{
    if (!Page)
        return;
    const int w = Page->width(), h = Page->height();
    Tab->setGeometry(0, 0, w, TabHeight);
    // Both panels share the area below the tab strip; only the visible one is seen there.
    const QRect pageRect(0, TabHeight, w, h - TabHeight);
    LettrixPanel->setGeometry(pageRect);
    QuintlePanel->setGeometry(pageRect);
    // The layer covers the whole page, tab strip included, so key coordinates are page
    // coordinates.
    KeyLayer->setGeometry(0, 0, w, h);
    KeyLayer->raise();

    const int ph = pageRect.height();
    TopPanel->setGeometry(0, 0, w, TopPanelHeight);
    // Keeps 24 pixels to the right edge: at a width of 775 the button starts at 615.
    DonateBtn0->move(w - 24 - 136, 9);
    // The bar fills w - 200 pixels (575 at a width of 775), leaving 16 pixels before the donate
    // button, but never less than 40.
    PBar->setGeometry(24, 11, std::max(40, w - 24 - 136 - 24 - 16), 26);
    Grade->setGeometry(PBar->geometry());
    RightPanel->setGeometry(w - RightPanelWidth, TopPanelHeight, RightPanelWidth, ph - TopPanelHeight);
    // A panel widened for the rank titles keeps its buttons and clock at their distance from
    // the right edge; the rank list takes the panel's whole width.
    const int columnLeft = RightColumnLeft + RightPanelWidth - DesignedRightPanelWidth;
    // The shift is measured from NewGameBtn0's current x, so a repeated call with an unchanged
    // panel width moves nothing: a panel 40 wider gives columnLeft 58 and a shift of 40 once, then
    // 0.
    const int shift = columnLeft - NewGameBtn0->x();
    for (QWidget *control : std::initializer_list<QWidget *>{WordCountLabel, AnswerBtn, NewGameBtn0, Clock0})
        control->move(control->x() + shift, control->y());
    RankGrid->resize(RightPanelWidth, RankGrid->height());
    // The grid fills the space between the key column and the right-hand panel with 8-pixel
    // margins, and is never smaller than 40 by 40 pixels.
    Grid->setGeometry(LeftColumnWidth, TopPanelHeight + 8, std::max(40, w - RightPanelWidth - LeftColumnWidth - 8),
                      std::max(40, ph - TopPanelHeight - 16));
    Msg->setGeometry(MsgLeft, Msg->y(), std::max(0, w - MsgLeft - MsgRightMargin), Msg->height());
    // These controls keep their distance from the panel's bottom edge, not its top: the word sits
    // 400 pixels up and the buttons 62 pixels up.
    NewWord->setGeometry(16, ph - 400, LeftColumnWidth - 32, 36);
    ShuffleBtn->move(8, ph - 62);
    EnterBtn->move(128, ph - 62);
    DeleteBtn->move(248, ph - 62);

    Label1->setGeometry(0, 6, w, 64);
    // Same right margin as the Lettrix donate button, so both pages line up.
    const int right = w - 24 - 136;
    for (QWidget *button : std::initializer_list<QWidget *>{DonateBtn1, NewGameBtn1, Clock1, EnterBtn1, BackspaceBtn1})
        button->move(right + (button == Clock1 ? Clock1Indent : 0), button->y());
    // FormResize runs last, with every control already at its new place.
    FormResize();
}

// When the page is taller than the window (it scrolls), the page's height counts, so the keys
// follow the page's bottom; e.g. a window 500 high with a 21-pixel menu and a 700-pixel page gives
// 721.
int TSpellForm::ClientHeight() const
{
    return std::max(height(), MenuHeight + Page->height());
}

QIcon TSpellForm::FlagIcon(int languageNumber)
{
    // The flag image is chosen by the language's code from the table, under the flags resource
    // folder.
    return QIcon(QStringLiteral(":/flags/%1.png").arg(LanguageTable::Language(languageNumber).code));
}

void TSpellForm::RetranslateUi()
{
    // The texts are set again in the order BuildMenu and the pages created them; the language
    // items keep the index order of the names array.
    OptionsItem->setText(tr("Options"));
    LanguageMenu->setTitle(tr("Language"));
    LanguageItems[0]->setText(tr("English"));
    LanguageItems[1]->setText(tr("Danish"));
    LanguageItems[2]->setText(tr("French"));
    LanguageItems[3]->setText(tr("Swedish"));
    LanguageItems[4]->setText(tr("German"));
    LanguageItems[5]->setText(tr("Italian"));
    LanguageItems[6]->setText(tr("Spanish"));
    HistoryItem->setText(tr("History"));
    HelpItem->setText(tr("Help"));
    Tab->setTabText(0, tr("Lettrix"));
    Tab->setTabText(1, tr("Guessly!"));
    DonateBtn0->SetCaption(tr("Donate"));
    DonateBtn1->SetCaption(tr("Donate"));
    AnswerBtn->SetCaption(tr("Answers"));
    NewGameBtn0->SetCaption(tr("New Game"));
    NewGameBtn1->SetCaption(tr("New Game"));
    ShuffleBtn->SetCaption(tr("Shuffle"));
    EnterBtn->SetCaption(tr("Enter"));
    EnterBtn1->SetCaption(tr("Enter"));
    DeleteBtn->SetCaption(tr("Delete"));
    BackspaceBtn1->SetCaption(tr("Backspace"));
    BadWord->setText(tr("Word not accepted"));
}

void TSpellForm::changeEvent(QEvent *event)
{
    // A language change can arrive before BuildMenu has run; retranslation waits until the menu
    // exists.
    if (event->type() == QEvent::LanguageChange && OptionsItem)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

bool TSpellForm::eventFilter(QObject *watched, QEvent *event)
{
    // Checked first: the window-handle filter installed at the first show is removed there, and
    // the consumed expose starts FormShow.
    if (FirstExpose(watched, event))
        return true;
    if (watched == Page && event->type() == QEvent::Resize) {
        PlacePages();
    } else if (watched == KeyLayer && event->type() == QEvent::Paint) {
        // The paint is consumed, so only the keys are drawn and the layer draws nothing of its
        // own.
        QPainter painter(KeyLayer);
        FormPaint(painter);
        return true;
    } else if (watched == LettrixPanel) {
        // Any mouse button presses a key; a double click is the second press of a letter
        // typed twice.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // The position is relative to LettrixPanel; LettrixPanelMouseDown adds the panel's y
            // to compare it with the key places.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            LettrixPanelMouseDown(at.x(), at.y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            LettrixPanelMouseUp();
        } else if (event->type() == QEvent::Resize) {
            // A height change of the panel moves all keys by the same amount, so they keep their
            // distance from the bottom.
            LettrixPanelResize();
        }
    } else if (watched == QuintlePanel && event->type() == QEvent::MouseButtonRelease) {
        // With no key pressed this only repaints the key layer.
        LettrixPanelMouseUp();
    }
    // Events not consumed above, including the page resize handled earlier, still reach the base
    // class.
    return QMainWindow::eventFilter(watched, event);
}

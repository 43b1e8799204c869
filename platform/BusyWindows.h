#pragma once
// Long work on the GUI thread (a dictionary import, the wait for a language's first letter
// set) without a window that stops painting: the work calls Pump() now and then, and the
// windows get what the window system and the program send meanwhile (painting, exposure,
// moves and sizes, the desktop's pings), so a window moved over the game leaves no trace on
// it and the desktop sees the program answer.
//
// What the player does meanwhile is not taken: keys, clicks, the wheel and drops that reach
// a window while the work pumps are dropped (the busy cursor shows), and a window the player
// closes closes once the work is done. Timers wait until the work is done too, so no clock,
// message timer or other handler of the game runs in the middle of it. A message box that
// opens from within a pump (an error told by the error handler) takes its input as usual.

#include <QList>
#include <QPointer>

class QWidget;

class BusyWindows {
public:
    // Marks the work. Spans nest; when the outermost ends, the input that came after the last
    // pump is dropped too (when it pumped at all), and the windows closed meanwhile close.
    class Span {
    public:
        explicit Span(BusyWindows &windows);
        ~Span();
        Span(const Span &) = delete;
        Span &operator=(const Span &) = delete;

    private:
        BusyWindows &windows_;
        int exceptions_;
    };

    BusyWindows() = default;
    BusyWindows(const BusyWindows &) = delete;
    BusyWindows &operator=(const BusyWindows &) = delete;

    // Hands the windows what waits for them, as described above. Outside a span it does
    // nothing: only work that holds the busy cursor may keep the player waiting so.
    void Pump();
    // Whether a span is under way.
    bool Active() const { return depth_ > 0; }

private:
    class Filter;
    void End(bool unwinding);

    int depth_ = 0;
    bool pumping_ = false;
    bool pumped_ = false;
    QList<QPointer<QWidget>> closing_;
};

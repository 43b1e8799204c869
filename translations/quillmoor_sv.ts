<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>qmconst</name>
    <message>
        <source>qmconst.qm_4let</source>
        <comment>At least 4 letters needed in every word</comment>
        <translation>Varje ord måste ha minst 4 bokstäver</translation>
    </message>
    <message>
        <source>qmconst.qm_analog</source>
        <comment>Analog</comment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>qmconst.qm_backspace</source>
        <comment>Use BACKSPACE on your keyboard to remove letter(s)</comment>
        <translation>Använd BACKSTEG på tangentbordet för att ta bort bokstäver</translation>
    </message>
    <message>
        <source>qmconst.qm_capital</source>
        <comment>Word can not start with a capital letter, except in German</comment>
        <translation>Ordet får inte börja med stor bokstav, utom på tyska</translation>
    </message>
    <message>
        <source>qmconst.qm_center</source>
        <comment>Word must contain the center, yellow letter</comment>
        <translation>Ordet måste innehålla den gula bokstaven i mitten</translation>
    </message>
    <message>
        <source>qmconst.qm_congrat</source>
        <comment>Congratulations. Just XXX faster scores!</comment>
        <translation>Grattis! Bara XXX tider är snabbare!</translation>
    </message>
    <message>
        <source>qmconst.qm_correct</source>
        <comment>That is correct</comment>
        <translation>Det är rätt</translation>
    </message>
    <message>
        <source>qmconst.qm_define</source>
        <comment>Click on a word to see it's definition</comment>
        <translation>Klicka på ett ord för att se dess betydelse</translation>
    </message>
    <message>
        <source>qmconst.qm_goal</source>
        <comment>You only have 6 attempts to correctly solve the 5 letter word.</comment>
        <translation>Du har bara 6 försök på dig att lösa ordet på 5 bokstäver.</translation>
    </message>
    <message>
        <source>qmconst.qm_word_define</source>
        <comment>Click on any letter of a valid word to see it's definition</comment>
        <translation>Klicka på valfri bokstav i ett giltigt ord för att se dess betydelse</translation>
    </message>
    <message>
        <source>qmconst.qm_deleterow</source>
        <comment>Delete the rows highlighted in yellow</comment>
        <translation>Ta bort de gulmarkerade raderna</translation>
    </message>
    <message>
        <source>qmconst.qm_deleteall</source>
        <comment>Delete all rows</comment>
        <translation>Ta bort alla rader</translation>
    </message>
    <message>
        <source>qmconst.qm_dictionaries</source>
        <comment>Dictionaries obtained from:</comment>
        <translation>Ordböckerna kommer från:</translation>
    </message>
    <message>
        <source>qmconst.qm_digital</source>
        <comment>Digital</comment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>qmconst.qm_found</source>
        <comment>Word already found</comment>
        <translation>Ordet har redan hittats</translation>
    </message>
    <message>
        <source>qmconst.qm_ill</source>
        <comment>Illegal letters in word</comment>
        <translation>Otillåtna bokstäver i ordet</translation>
    </message>
    <message>
        <source>qmconst.qm_lose</source>
        <comment>You lose, the word is:</comment>
        <translation>Du förlorade, ordet är:</translation>
    </message>
    <message>
        <source>qmconst.qm_maxscore</source>
        <comment>Maximum Score</comment>
        <translation>Maxpoäng</translation>
    </message>
    <message>
        <source>qmconst.qm_maxwords</source>
        <comment>Total words</comment>
        <translation>Totalt antal ord</translation>
    </message>
    <message>
        <source>qmconst.qm_must</source>
        <comment>must be in your word</comment>
        <translation>måste finnas i ditt ord</translation>
    </message>
    <message>
        <source>qmconst.qm_needletters</source>
        <comment>Incorrect number of letters in new game.</comment>
        <translation>Fel antal bokstäver för nytt spel.</translation>
    </message>
    <message>
        <source>qmconst.qm_no</source>
        <comment>No</comment>
        <translation>Nej</translation>
    </message>
    <message>
        <source>qmconst.qm_nocontrol</source>
        <comment>We have no control over non-English dictionaries.</comment>
        <translation>Vi har ingen kontroll över icke-engelska ordböcker.</translation>
    </message>
    <message>
        <source>qmconst.qm_nodict</source>
        <comment>Dictionary files not found!</comment>
        <translation>Ordboksfilerna hittades inte!</translation>
    </message>
    <message>
        <source>qmconst.qm_nogood</source>
        <comment>Word not accepted</comment>
        <translation>Ordet godkändes inte</translation>
    </message>
    <message>
        <source>qmconst.qm_none</source>
        <comment>None</comment>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>qmconst.qm_notavailable</source>
        <comment>Currently this feature is not available in XXX</comment>
        <translation>Den här funktionen är för närvarande inte tillgänglig på XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_notcreated</source>
        <comment>could not be created!</comment>
        <translation>kunde inte skapas!</translation>
    </message>
    <message>
        <source>qmconst.qm_offcolor</source>
        <comment>Vulgar or obscene words might be accepted</comment>
        <translation>Vulgära eller obscena ord kan godkännas</translation>
    </message>
    <message>
        <source>qmconst.qm_pan</source>
        <comment>A Heptagram contains all 7 letters and is worth 7 additional points</comment>
        <translation>Ett Heptagram innehåller alla 7 bokstäverna och ger 7 extra poäng</translation>
    </message>
    <message>
        <source>qmconst.qm_heptagram</source>
        <comment>Heptagram</comment>
        <translation>Heptagram</translation>
    </message>
    <message>
        <source>qmconst.qm_trad3</source>
        <comment>One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points</comment>
        <translation>En poäng för varje bokstav utöver 3 och en till för varje bokstav utöver 5:    ord på 7 bokstäver = 4+2 = 6 poäng</translation>
    </message>
    <message>
        <source>qmconst.qm_rules</source>
        <comment>Lettrix Rules</comment>
        <translation>Regler för Lettrix</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_rules</source>
        <comment>Guessly Rules</comment>
        <translation>Regler för Guessly</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_grn</source>
        <comment>Correct letter in correct position = Green</comment>
        <translation>Rätt bokstav på rätt plats = Grön</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_yel</source>
        <comment>Correct letter in wrong position = Yellow</comment>
        <translation>Rätt bokstav på fel plats = Gul</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle</source>
        <comment>Use your keyboard ormouse to enter a valid 5 letter word</comment>
        <translation>Använd tangentbordet eller musen för att skriva ett giltigt ord på 5 bokstäver</translation>
    </message>
    <message>
        <source>qmconst.qm_wow</source>
        <comment>WOW!. That's your very fastest time!</comment>
        <translation>WOW! Det är din snabbaste tid hittills!</translation>
    </message>
    <message>
        <source>qmconst.qm_enter</source>
        <comment>Your word will be scored after you press &lt;Enter&gt;</comment>
        <translation>Ditt ord bedöms när du trycker på &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>qmconst.qm_scoring</source>
        <comment>Scoring</comment>
        <translation>Poängräkning</translation>
    </message>
    <message>
        <source>qmconst.qm_select</source>
        <comment>Select the rows you want to delete</comment>
        <translation>Markera de rader som du vill ta bort</translation>
    </message>
    <message>
        <source>qmconst.qm_smut</source>
        <comment>Warning - We're sorry if Quillmoor contains any improper slang words.</comment>
        <translation>Varning - Vi ber om ursäkt om Quillmoor innehåller olämpliga slangord.</translation>
    </message>
    <message>
        <source>qmconst.qm_time</source>
        <comment>Time</comment>
        <translation>Tid</translation>
    </message>
    <message>
        <source>qmconst.qm_quillmoor</source>
        <comment>Quillmoor</comment>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>qmconst.qm_unable</source>
        <comment>Quillmoor was unable to find good letters for this language</comment>
        <translation>Quillmoor kunde inte hitta lämpliga bokstäver för det här språket</translation>
    </message>
    <message>
        <source>qmconst.qm_worth</source>
        <comment>Worth XX points</comment>
        <translation>Ger XX poäng</translation>
    </message>
    <message>
        <source>qmconst.qm_word</source>
        <comment>Word</comment>
        <translation>Ord</translation>
    </message>
    <message>
        <source>qmconst.qm_words</source>
        <comment>words</comment>
        <translation>ord</translation>
    </message>
    <message>
        <source>qmconst.qm_yes</source>
        <comment>Yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>qmconst.qm_0</source>
        <comment>Nursery School</comment>
        <translation>Förskola</translation>
    </message>
    <message>
        <source>qmconst.qm_1</source>
        <comment>Kindergarten</comment>
        <translation>Förskoleklass</translation>
    </message>
    <message>
        <source>qmconst.qm_2</source>
        <comment>Grade School</comment>
        <translation>Lågstadiet</translation>
    </message>
    <message>
        <source>qmconst.qm_3</source>
        <comment>Junior High</comment>
        <translation>Högstadiet</translation>
    </message>
    <message>
        <source>qmconst.qm_4</source>
        <comment>High School</comment>
        <translation>Gymnasiet</translation>
    </message>
    <message>
        <source>qmconst.qm_5</source>
        <comment>College</comment>
        <translation>Högskolan</translation>
    </message>
    <message>
        <source>qmconst.qm_6</source>
        <comment>Master's in XXX</comment>
        <translation>Master i XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_7</source>
        <comment>PhD</comment>
        <translation>Doktor</translation>
    </message>
    <message>
        <source>qmconst.qm_8</source>
        <comment>Brilliant</comment>
        <translation>Briljant</translation>
    </message>
    <message>
        <source>qmconst.qm_player</source>
        <comment>Player</comment>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>qmconst.qm_score</source>
        <comment>Score</comment>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>qmconst.qm_letters</source>
        <comment>Letters</comment>
        <translation>Bokstäver</translation>
    </message>
    <message>
        <source>qmconst.qm_date</source>
        <comment>Date</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>qmconst.qm_turns</source>
        <comment>Turns</comment>
        <translation>Försök</translation>
    </message>
    <message>
        <source>qmconst.qm_language</source>
        <comment>Language</comment>
        <translation>Språk</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>Options</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Lettrix</source>
        <translation>Lettrix</translation>
    </message>
    <message>
        <source>Guessly!</source>
        <translation>Guessly!</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donera</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösningar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backsteg</translation>
    </message>
    <message>
        <source>Word not accepted</source>
        <translation>Ordet godkändes inte</translation>
    </message>
    <message>
        <source>Quillmoor</source>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares the encoding %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Ordlistan &quot;%1&quot; kan inte användas: Dess affixfil &quot;%2&quot; anger teckenkodningen %3, och spelet läser bara ordlistor i UTF-8.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares no encoding, so it is read as %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Ordlistan &quot;%1&quot; kan inte användas: Dess affixfil &quot;%2&quot; anger ingen teckenkodning, så den läses som %3, och spelet läser bara ordlistor i UTF-8.</translation>
    </message>
    <message>
        <source>A dictionary in UTF-8 says so on the line &quot;SET UTF-8&quot; of its affix file.</source>
        <translation>En ordlista i UTF-8 säger det med raden &quot;SET UTF-8&quot; i sin affixfil.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the dictionary is in UTF-8, choose the language once more.</source>
        <translation>Ingenting ändrades, och orden du har hittat finns kvar. När ordlistan är i UTF-8, välj språket igen.</translation>
    </message>
    <message>
        <source>Your Lettrix score on the letters %1 could not be saved.</source>
        <translation>Ditt Lettrix-resultat med bokstäverna %1 kunde inte sparas.</translation>
    </message>
    <message>
        <source>Your letters &quot;%1&quot; cannot be played in %2: they are not seven different letters of its alphabet. A new letter set starts.</source>
        <translation>Dina bokstäver &quot;%1&quot; kan inte spelas på %2: De är inte sju olika bokstäver ur dess alfabet. En ny bokstavsuppsättning börjar.</translation>
    </message>
    <message>
        <source>The dictionary of %1 has changed, and with it the letters of its words.</source>
        <translation>Ordlistan för %1 har ändrats, och med den bokstäverna i dess ord.</translation>
    </message>
    <message>
        <source>Your score on them, %1 %, is stored in the history.</source>
        <translation>Ditt resultat med dem, %1 %, är sparat i historiken.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; is damaged and was not imported.</source>
        <translation>Ordlistan &quot;%1&quot; är skadad och importerades inte.</translation>
    </message>
    <message>
        <source>Its first line is not the number of its entries: the file is empty, or it is no word list.</source>
        <translation>Dess första rad är inte antalet poster: filen är tom, eller så är den ingen ordlista.</translation>
    </message>
    <message>
        <source>It holds %1 of the %2 entries it announces: the file was cut short.</source>
        <translation>Den innehåller %1 av de %2 poster den anger: filen har kapats.</translation>
    </message>
    <message>
        <source>It holds no word the game can use.</source>
        <translation>Den innehåller inget ord som spelet kan använda.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the file is whole again, choose the language once more.</source>
        <translation>Ingenting ändrades, och orden du har hittat finns kvar. Välj språket igen när filen är hel igen.</translation>
    </message>
    <message>
        <source>No word of %1 can be checked: the Hunspell spelling library could not be loaded. Install it, or remove or mend the file named below.</source>
        <translation>Inga ord på %1 kan kontrolleras: stavningsbiblioteket Hunspell kunde inte läsas in. Installera det, eller ta bort eller laga filen som nämns nedan.</translation>
    </message>
    <message>
        <source>No Hunspell library was found beside the program or on the system.</source>
        <translation>Inget Hunspell-bibliotek hittades bredvid programmet eller i systemet.</translation>
    </message>
</context>
<context>
    <name>TQMForm</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Inställningar för Quillmoor</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Lettrix letters</source>
        <translation>Lettrix-bokstäver</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Klocktyp</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Visa sekunder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: Lettrix needs seven different letters.</source>
        <translation>&quot;%1&quot; kan inte spelas: Lettrix kräver sju olika bokstäver.</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Quillmoor - Prior Scores</source>
        <translation>Quillmoor - Tidigare resultat</translation>
    </message>
    <message>
        <source>   Lettrix   </source>
        <translation>   Lettrix   </translation>
    </message>
    <message>
        <source>   Guessly!   </source>
        <translation>   Guessly!   </translation>
    </message>
    <message>
        <source>Click heading to sort that column.</source>
        <translation>Klicka på en rubrik för att sortera kolumnen.</translation>
    </message>
    <message>
        <source>* As a percentage of the maximum possible score</source>
        <translation>* I procent av högsta möjliga poäng</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation>Ta bort markerade rader</translation>
    </message>
    <message>
        <source>Delete All Rows</source>
        <translation>Ta bort alla rader</translation>
    </message>
    <message>
        <source>There are no stored results of this game.</source>
        <translation>Det finns inga sparade resultat för det här spelet.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Hjälp för Quillmoor</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>TAnswerForm</name>
    <message>
        <source>Quillmoor Answers</source>
        <translation>Quillmoor - lösningar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>You can go on playing these letters with the words you found, and leave them once the game's database can be written. Or you leave them now, and this score is not saved.</source>
        <translation>Du kan spela vidare med de här bokstäverna och de ord du har hittat, och lämna dem när spelets databas går att skriva till. Eller så lämnar du dem nu, och den här poängen sparas inte.</translation>
    </message>
    <message>
        <source>Keep playing these letters</source>
        <translation>Spela vidare med de här bokstäverna</translation>
    </message>
    <message>
        <source>Leave them without saving the score</source>
        <translation>Lämna dem utan att spara poängen</translation>
    </message>
    <message>
        <source>A letter set drawn ahead could not be taken out of the game's database, so new letters are drawn for your game.</source>
        <translation>En förberedd bokstavsuppsättning kunde inte tas bort ur spelets databas, så nya bokstäver dras till ditt spel.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read or stored in the game's database, so the game stays in %2 with your letters and the words you found. Choose the language again to try again.</source>
        <translation>Orden på %1 kunde inte läsas eller sparas i spelets databas, så spelet stannar på %2 med dina bokstäver och de ord du har hittat. Välj språket igen för att försöka på nytt.</translation>
    </message>
    <message>
        <source>Your Lettrix score could not be saved.</source>
        <translation>Din Lettrix-poäng kunde inte sparas.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read from the game's database: no word can be played until they are. Choose the language again or click New Game to try again.</source>
        <translation>Orden för %1 kunde inte läsas från spelets databas: inget ord kan spelas förrän de har lästs. Välj språket igen eller klicka på Nytt spel för att försöka igen.</translation>
    </message>
    <message>
        <source>The %1 dictionary could not be stored in the game's database.</source>
        <translation>Ordlistan för %1 kunde inte sparas i spelets databas.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read: click New Game to try again.</source>
        <translation>Orden för %1 kunde inte läsas: klicka på Nytt spel för att försöka igen.</translation>
    </message>
    <message>
        <source>The result of this Guessly game could not be saved.</source>
        <translation>Resultatet av det här Guessly-spelet kunde inte sparas.</translation>
    </message>
    <message>
        <source>The hidden word of a new Guessly game could not be read.</source>
        <translation>Det dolda ordet för ett nytt Guessly-spel kunde inte läsas.</translation>
    </message>
    <message>
        <source>The letter sets drawn ahead could not be kept for your next game.</source>
        <translation>De förberedda bokstavsuppsättningarna kunde inte sparas till ditt nästa spel.</translation>
    </message>
    <message>
        <source>Your settings and found words could not be saved.</source>
        <translation>Dina inställningar och hittade ord kunde inte sparas.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Orsak: %1</translation>
    </message>
    <message>
        <source>The settings file "%1" cannot be read (%2); the game starts with its default settings.</source>
        <translation>Inställningsfilen "%1" kan inte läsas (%2); spelet startar med standardinställningarna.</translation>
    </message>
</context>
<context>
    <name>ErrorReportingApplication</name>
    <message>
        <source>The game could not read or store its data.</source>
        <translation>Spelet kunde inte läsa eller spara sina data.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Orsak: %1</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>The stored results could not be read.</source>
        <translation>De sparade resultaten kunde inte läsas.</translation>
    </message>
    <message>
        <source>The results could not be deleted.</source>
        <translation>Resultaten kunde inte raderas.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillmoor is already running: its window is in front now.</source>
        <translation>Quillmoor körs redan: fönstret ligger nu överst.</translation>
    </message>
    <message>
        <source>Quillmoor is already running on this computer.</source>
        <translation>Quillmoor körs redan på den här datorn.</translation>
    </message>
    <message>
        <source>Quillmoor cannot lock its data folder &quot;%1&quot;: %2</source>
        <translation>Quillmoor kan inte låsa sin datamapp &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>systemet angav ingen orsak</translation>
    </message>
    <message>
        <source>The game starts all the same, but your settings, found words and scores probably cannot be saved.</source>
        <translation>Spelet startar ändå, men dina inställningar, hittade ord och poäng kan troligen inte sparas.</translation>
    </message>
    <message>
        <source>The folder cannot be read either, so the game cannot start.</source>
        <translation>Mappen kan inte heller läsas, så spelet kan inte starta.</translation>
    </message>
</context>
</TS>

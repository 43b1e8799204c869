<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>qmconst</name>
    <message>
        <source>qmconst.qm_4let</source>
        <comment>At least 4 letters needed in every word</comment>
        <translation>Hvert ord skal have mindst 4 bogstaver</translation>
    </message>
    <message>
        <source>qmconst.qm_analog</source>
        <comment>Analog</comment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>qmconst.qm_backspace</source>
        <comment>Use BACKSPACE on your keyboard to remove letter(s)</comment>
        <translation>Brug BACKSPACE-tasten på tastaturet til at fjerne bogstaver</translation>
    </message>
    <message>
        <source>qmconst.qm_capital</source>
        <comment>Word can not start with a capital letter, except in German</comment>
        <translation>Ordet må ikke begynde med stort bogstav, undtagen på tysk</translation>
    </message>
    <message>
        <source>qmconst.qm_center</source>
        <comment>Word must contain the center, yellow letter</comment>
        <translation>Ordet skal indeholde det gule bogstav i midten</translation>
    </message>
    <message>
        <source>qmconst.qm_congrat</source>
        <comment>Congratulations. Just XXX faster scores!</comment>
        <translation>Tillykke! Kun XXX tider er hurtigere!</translation>
    </message>
    <message>
        <source>qmconst.qm_correct</source>
        <comment>That is correct</comment>
        <translation>Det er rigtigt</translation>
    </message>
    <message>
        <source>qmconst.qm_define</source>
        <comment>Click on a word to see it's definition</comment>
        <translation>Klik på et ord for at se dets definition</translation>
    </message>
    <message>
        <source>qmconst.qm_goal</source>
        <comment>You only have 6 attempts to correctly solve the 5 letter word.</comment>
        <translation>Du har kun 6 forsøg til at gætte ordet på 5 bogstaver.</translation>
    </message>
    <message>
        <source>qmconst.qm_word_define</source>
        <comment>Click on any letter of a valid word to see it's definition</comment>
        <translation>Klik på et vilkårligt bogstav i et gyldigt ord for at se dets definition</translation>
    </message>
    <message>
        <source>qmconst.qm_deleterow</source>
        <comment>Delete the rows highlighted in yellow</comment>
        <translation>Slet de gult markerede rækker</translation>
    </message>
    <message>
        <source>qmconst.qm_deleteall</source>
        <comment>Delete all rows</comment>
        <translation>Slet alle rækker</translation>
    </message>
    <message>
        <source>qmconst.qm_dictionaries</source>
        <comment>Dictionaries obtained from:</comment>
        <translation>Ordbøger hentet fra:</translation>
    </message>
    <message>
        <source>qmconst.qm_digital</source>
        <comment>Digital</comment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>qmconst.qm_found</source>
        <comment>Word already found</comment>
        <translation>Ordet er allerede fundet</translation>
    </message>
    <message>
        <source>qmconst.qm_ill</source>
        <comment>Illegal letters in word</comment>
        <translation>Ugyldige bogstaver i ordet</translation>
    </message>
    <message>
        <source>qmconst.qm_lose</source>
        <comment>You lose, the word is:</comment>
        <translation>Du tabte, ordet er:</translation>
    </message>
    <message>
        <source>qmconst.qm_maxscore</source>
        <comment>Maximum Score</comment>
        <translation>Maksimalt antal point</translation>
    </message>
    <message>
        <source>qmconst.qm_maxwords</source>
        <comment>Total words</comment>
        <translation>Ord i alt</translation>
    </message>
    <message>
        <source>qmconst.qm_must</source>
        <comment>must be in your word</comment>
        <translation>skal være med i dit ord</translation>
    </message>
    <message>
        <source>qmconst.qm_needletters</source>
        <comment>Incorrect number of letters in new game.</comment>
        <translation>Forkert antal bogstaver til nyt spil.</translation>
    </message>
    <message>
        <source>qmconst.qm_no</source>
        <comment>No</comment>
        <translation>Nej</translation>
    </message>
    <message>
        <source>qmconst.qm_nocontrol</source>
        <comment>We have no control over non-English dictionaries.</comment>
        <translation>Vi har ingen kontrol over ikke-engelske ordbøger.</translation>
    </message>
    <message>
        <source>qmconst.qm_nodict</source>
        <comment>Dictionary files not found!</comment>
        <translation>Ordbogsfiler blev ikke fundet!</translation>
    </message>
    <message>
        <source>qmconst.qm_nogood</source>
        <comment>Word not accepted</comment>
        <translation>Ordet er ikke godkendt</translation>
    </message>
    <message>
        <source>qmconst.qm_none</source>
        <comment>None</comment>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>qmconst.qm_notavailable</source>
        <comment>Currently this feature is not available in XXX</comment>
        <translation>Denne funktion er i øjeblikket ikke tilgængelig på XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_notcreated</source>
        <comment>could not be created!</comment>
        <translation>kunne ikke oprettes!</translation>
    </message>
    <message>
        <source>qmconst.qm_offcolor</source>
        <comment>Vulgar or obscene words might be accepted</comment>
        <translation>Vulgære eller sjofle ord kan blive godkendt</translation>
    </message>
    <message>
        <source>qmconst.qm_pan</source>
        <comment>A Heptagram contains all 7 letters and is worth 7 additional points</comment>
        <translation>Et Heptagram indeholder alle 7 bogstaver og giver 7 ekstra point</translation>
    </message>
    <message>
        <source>qmconst.qm_heptagram</source>
        <comment>Heptagram</comment>
        <translation>Heptagram</translation>
    </message>
    <message>
        <source>qmconst.qm_trad3</source>
        <comment>One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points</comment>
        <translation>Ét point for hvert bogstav ud over 3 og ét mere for hvert bogstav ud over 5:    ord på 7 bogstaver = 4+2 = 6 point</translation>
    </message>
    <message>
        <source>qmconst.qm_rules</source>
        <comment>Lettrix Rules</comment>
        <translation>Regler for Lettrix</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_rules</source>
        <comment>Guessly Rules</comment>
        <translation>Regler for Guessly</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_grn</source>
        <comment>Correct letter in correct position = Green</comment>
        <translation>Rigtigt bogstav på rigtig plads = Grøn</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_yel</source>
        <comment>Correct letter in wrong position = Yellow</comment>
        <translation>Rigtigt bogstav på forkert plads = Gul</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle</source>
        <comment>Use your keyboard ormouse to enter a valid 5 letter word</comment>
        <translation>Brug tastaturet eller musen til at skrive et gyldigt ord på 5 bogstaver</translation>
    </message>
    <message>
        <source>qmconst.qm_wow</source>
        <comment>WOW!. That's your very fastest time!</comment>
        <translation>WOW! Det er din hurtigste tid nogensinde!</translation>
    </message>
    <message>
        <source>qmconst.qm_enter</source>
        <comment>Your word will be scored after you press &lt;Enter&gt;</comment>
        <translation>Dit ord bliver bedømt, når du trykker på &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>qmconst.qm_scoring</source>
        <comment>Scoring</comment>
        <translation>Pointberegning</translation>
    </message>
    <message>
        <source>qmconst.qm_select</source>
        <comment>Select the rows you want to delete</comment>
        <translation>Markér de rækker, du vil slette</translation>
    </message>
    <message>
        <source>qmconst.qm_smut</source>
        <comment>Warning - We're sorry if Quillmoor contains any improper slang words.</comment>
        <translation>Advarsel - Vi beklager, hvis Quillmoor indeholder upassende slangord.</translation>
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
        <translation>Quillmoor kunne ikke finde gode bogstaver til dette sprog</translation>
    </message>
    <message>
        <source>qmconst.qm_worth</source>
        <comment>Worth XX points</comment>
        <translation>Giver XX point</translation>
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
        <translation>Vuggestue</translation>
    </message>
    <message>
        <source>qmconst.qm_1</source>
        <comment>Kindergarten</comment>
        <translation>Børnehave</translation>
    </message>
    <message>
        <source>qmconst.qm_2</source>
        <comment>Grade School</comment>
        <translation>Indskoling</translation>
    </message>
    <message>
        <source>qmconst.qm_3</source>
        <comment>Junior High</comment>
        <translation>Udskoling</translation>
    </message>
    <message>
        <source>qmconst.qm_4</source>
        <comment>High School</comment>
        <translation>Gymnasium</translation>
    </message>
    <message>
        <source>qmconst.qm_5</source>
        <comment>College</comment>
        <translation>Universitet</translation>
    </message>
    <message>
        <source>qmconst.qm_6</source>
        <comment>Master's in XXX</comment>
        <translation>Kandidat i XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_7</source>
        <comment>PhD</comment>
        <translation>Ph.d.</translation>
    </message>
    <message>
        <source>qmconst.qm_8</source>
        <comment>Brilliant</comment>
        <translation>Genial</translation>
    </message>
    <message>
        <source>qmconst.qm_player</source>
        <comment>Player</comment>
        <translation>Spiller</translation>
    </message>
    <message>
        <source>qmconst.qm_score</source>
        <comment>Score</comment>
        <translation>Point</translation>
    </message>
    <message>
        <source>qmconst.qm_letters</source>
        <comment>Letters</comment>
        <translation>Bogstaver</translation>
    </message>
    <message>
        <source>qmconst.qm_date</source>
        <comment>Date</comment>
        <translation>Dato</translation>
    </message>
    <message>
        <source>qmconst.qm_turns</source>
        <comment>Turns</comment>
        <translation>Forsøg</translation>
    </message>
    <message>
        <source>qmconst.qm_language</source>
        <comment>Language</comment>
        <translation>Sprog</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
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
        <translation>Donér</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Løsninger</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nyt spil</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Bland</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Word not accepted</source>
        <translation>Ordet er ikke godkendt</translation>
    </message>
    <message>
        <source>Quillmoor</source>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares the encoding %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Ordbogen &quot;%1&quot; kan ikke bruges: Dens affiksfil &quot;%2&quot; angiver tegnkodningen %3, og spillet læser kun ordbøger i UTF-8.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares no encoding, so it is read as %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Ordbogen &quot;%1&quot; kan ikke bruges: Dens affiksfil &quot;%2&quot; angiver ingen tegnkodning, så den læses som %3, og spillet læser kun ordbøger i UTF-8.</translation>
    </message>
    <message>
        <source>A dictionary in UTF-8 says so on the line &quot;SET UTF-8&quot; of its affix file.</source>
        <translation>En ordbog i UTF-8 siger det med linjen &quot;SET UTF-8&quot; i sin affiksfil.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the dictionary is in UTF-8, choose the language once more.</source>
        <translation>Intet blev ændret, og de ord, du har fundet, bevares. Når ordbogen er i UTF-8, så vælg sproget igen.</translation>
    </message>
    <message>
        <source>Your Lettrix score on the letters %1 could not be saved.</source>
        <translation>Din Lettrix-score med bogstaverne %1 kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Your letters &quot;%1&quot; cannot be played in %2: they are not seven different letters of its alphabet. A new letter set starts.</source>
        <translation>Dine bogstaver &quot;%1&quot; kan ikke spilles på %2: De er ikke syv forskellige bogstaver fra dets alfabet. Et nyt bogstavsæt begynder.</translation>
    </message>
    <message>
        <source>The dictionary of %1 has changed, and with it the letters of its words.</source>
        <translation>Ordbogen for %1 er ændret, og med den bogstaverne i dens ord.</translation>
    </message>
    <message>
        <source>Your score on them, %1 %, is stored in the history.</source>
        <translation>Din score med dem, %1 %, er gemt i historikken.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; is damaged and was not imported.</source>
        <translation>Ordbogen &quot;%1&quot; er beskadiget og blev ikke indlæst.</translation>
    </message>
    <message>
        <source>Its first line is not the number of its entries: the file is empty, or it is no word list.</source>
        <translation>Dens første linje er ikke antallet af dens opslag: filen er tom, eller den er ingen ordliste.</translation>
    </message>
    <message>
        <source>It holds %1 of the %2 entries it announces: the file was cut short.</source>
        <translation>Den indeholder %1 af de %2 opslag, den angiver: filen er blevet afkortet.</translation>
    </message>
    <message>
        <source>It holds no word the game can use.</source>
        <translation>Den indeholder intet ord, som spillet kan bruge.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the file is whole again, choose the language once more.</source>
        <translation>Intet blev ændret, og de ord, du har fundet, er bevaret. Vælg sproget igen, når filen er hel igen.</translation>
    </message>
    <message>
        <source>No word of %1 can be checked: the Hunspell spelling library could not be loaded. Install it, or remove or mend the file named below.</source>
        <translation>Ingen ord på %1 kan kontrolleres: stavekontrolbiblioteket Hunspell kunne ikke indlæses. Installér det, eller fjern eller ret filen nævnt nedenfor.</translation>
    </message>
    <message>
        <source>No Hunspell library was found beside the program or on the system.</source>
        <translation>Intet Hunspell-bibliotek blev fundet ved siden af programmet eller på systemet.</translation>
    </message>
</context>
<context>
    <name>TQMForm</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Quillmoor - indstillinger</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spiller</translation>
    </message>
    <message>
        <source>Lettrix letters</source>
        <translation>Lettrix-bogstaver</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Urtype</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Vis sekunder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: Lettrix needs seven different letters.</source>
        <translation>&quot;%1&quot; kan ikke spilles: Lettrix kræver syv forskellige bogstaver.</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Quillmoor - Prior Scores</source>
        <translation>Quillmoor - Tidligere resultater</translation>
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
        <translation>Klik på en overskrift for at sortere kolonnen.</translation>
    </message>
    <message>
        <source>* As a percentage of the maximum possible score</source>
        <translation>* I procent af det højst mulige antal point</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation>Slet markerede rækker</translation>
    </message>
    <message>
        <source>Delete All Rows</source>
        <translation>Slet alle rækker</translation>
    </message>
    <message>
        <source>There are no stored results of this game.</source>
        <translation>Der er ingen gemte resultater for dette spil.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Quillmoor - hjælp</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>TAnswerForm</name>
    <message>
        <source>Quillmoor Answers</source>
        <translation>Quillmoor - løsninger</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>You can go on playing these letters with the words you found, and leave them once the game's database can be written. Or you leave them now, and this score is not saved.</source>
        <translation>Du kan spille videre med disse bogstaver og de ord, du har fundet, og forlade dem, når spillets database kan skrives til. Eller du forlader dem nu, og denne score bliver ikke gemt.</translation>
    </message>
    <message>
        <source>Keep playing these letters</source>
        <translation>Spil videre med disse bogstaver</translation>
    </message>
    <message>
        <source>Leave them without saving the score</source>
        <translation>Forlad dem uden at gemme scoren</translation>
    </message>
    <message>
        <source>A letter set drawn ahead could not be taken out of the game's database, so new letters are drawn for your game.</source>
        <translation>Et forberedt bogstavsæt kunne ikke fjernes fra spillets database, så der trækkes nye bogstaver til dit spil.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read or stored in the game's database, so the game stays in %2 with your letters and the words you found. Choose the language again to try again.</source>
        <translation>Ordene på %1 kunne ikke læses eller gemmes i spillets database, så spillet bliver på %2 med dine bogstaver og de ord, du har fundet. Vælg sproget igen for at prøve igen.</translation>
    </message>
    <message>
        <source>Your Lettrix score could not be saved.</source>
        <translation>Din Lettrix-score kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read from the game's database: no word can be played until they are. Choose the language again or click New Game to try again.</source>
        <translation>Ordene for %1 kunne ikke læses fra spillets database: intet ord kan spilles, før de er læst. Vælg sproget igen eller klik på Nyt spil for at prøve igen.</translation>
    </message>
    <message>
        <source>The %1 dictionary could not be stored in the game's database.</source>
        <translation>Ordbogen for %1 kunne ikke gemmes i spillets database.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read: click New Game to try again.</source>
        <translation>Ordene for %1 kunne ikke læses: klik på Nyt spil for at prøve igen.</translation>
    </message>
    <message>
        <source>The result of this Guessly game could not be saved.</source>
        <translation>Resultatet af dette Guessly-spil kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The hidden word of a new Guessly game could not be read.</source>
        <translation>Det skjulte ord til et nyt Guessly-spil kunne ikke læses.</translation>
    </message>
    <message>
        <source>The letter sets drawn ahead could not be kept for your next game.</source>
        <translation>De forberedte bogstavsæt kunne ikke gemmes til dit næste spil.</translation>
    </message>
    <message>
        <source>Your settings and found words could not be saved.</source>
        <translation>Dine indstillinger og fundne ord kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Årsag: %1</translation>
    </message>
    <message>
        <source>The settings file "%1" cannot be read (%2); the game starts with its default settings.</source>
        <translation>Indstillingsfilen "%1" kan ikke læses (%2); spillet starter med standardindstillingerne.</translation>
    </message>
</context>
<context>
    <name>ErrorReportingApplication</name>
    <message>
        <source>The game could not read or store its data.</source>
        <translation>Spillet kunne ikke læse eller gemme sine data.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Årsag: %1</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>The stored results could not be read.</source>
        <translation>De gemte resultater kunne ikke læses.</translation>
    </message>
    <message>
        <source>The results could not be deleted.</source>
        <translation>Resultaterne kunne ikke slettes.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillmoor is already running: its window is in front now.</source>
        <translation>Quillmoor kører allerede: vinduet er nu forrest.</translation>
    </message>
    <message>
        <source>Quillmoor is already running on this computer.</source>
        <translation>Quillmoor kører allerede på denne computer.</translation>
    </message>
    <message>
        <source>Quillmoor cannot lock its data folder &quot;%1&quot;: %2</source>
        <translation>Quillmoor kan ikke låse sin datamappe &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>systemet oplyste ingen årsag</translation>
    </message>
    <message>
        <source>The game starts all the same, but your settings, found words and scores probably cannot be saved.</source>
        <translation>Spillet starter alligevel, men dine indstillinger, fundne ord og point kan sandsynligvis ikke gemmes.</translation>
    </message>
    <message>
        <source>The folder cannot be read either, so the game cannot start.</source>
        <translation>Mappen kan heller ikke læses, så spillet kan ikke starte.</translation>
    </message>
</context>
</TS>

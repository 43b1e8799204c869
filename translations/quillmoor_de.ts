<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>qmconst</name>
    <message>
        <source>qmconst.qm_4let</source>
        <comment>At least 4 letters needed in every word</comment>
        <translation>Jedes Wort braucht mindestens 4 Buchstaben</translation>
    </message>
    <message>
        <source>qmconst.qm_analog</source>
        <comment>Analog</comment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>qmconst.qm_backspace</source>
        <comment>Use BACKSPACE on your keyboard to remove letter(s)</comment>
        <translation>Benutze die RÜCKTASTE deiner Tastatur, um Buchstaben zu entfernen</translation>
    </message>
    <message>
        <source>qmconst.qm_capital</source>
        <comment>Word can not start with a capital letter, except in German</comment>
        <translation>Das Wort darf nicht mit einem Großbuchstaben beginnen, außer im Deutschen</translation>
    </message>
    <message>
        <source>qmconst.qm_center</source>
        <comment>Word must contain the center, yellow letter</comment>
        <translation>Das Wort muss den gelben Buchstaben in der Mitte enthalten</translation>
    </message>
    <message>
        <source>qmconst.qm_congrat</source>
        <comment>Congratulations. Just XXX faster scores!</comment>
        <translation>Glückwunsch! Nur XXX Zeiten sind schneller!</translation>
    </message>
    <message>
        <source>qmconst.qm_correct</source>
        <comment>That is correct</comment>
        <translation>Das ist richtig</translation>
    </message>
    <message>
        <source>qmconst.qm_define</source>
        <comment>Click on a word to see it's definition</comment>
        <translation>Klicke auf ein Wort, um seine Bedeutung zu sehen</translation>
    </message>
    <message>
        <source>qmconst.qm_goal</source>
        <comment>You only have 6 attempts to correctly solve the 5 letter word.</comment>
        <translation>Du hast nur 6 Versuche, um das Wort mit 5 Buchstaben zu erraten.</translation>
    </message>
    <message>
        <source>qmconst.qm_word_define</source>
        <comment>Click on any letter of a valid word to see it's definition</comment>
        <translation>Klicke auf einen beliebigen Buchstaben eines gültigen Wortes, um seine Bedeutung zu sehen</translation>
    </message>
    <message>
        <source>qmconst.qm_deleterow</source>
        <comment>Delete the rows highlighted in yellow</comment>
        <translation>Die gelb markierten Zeilen löschen</translation>
    </message>
    <message>
        <source>qmconst.qm_deleteall</source>
        <comment>Delete all rows</comment>
        <translation>Alle Zeilen löschen</translation>
    </message>
    <message>
        <source>qmconst.qm_dictionaries</source>
        <comment>Dictionaries obtained from:</comment>
        <translation>Herkunft der Wörterbücher:</translation>
    </message>
    <message>
        <source>qmconst.qm_digital</source>
        <comment>Digital</comment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>qmconst.qm_found</source>
        <comment>Word already found</comment>
        <translation>Wort bereits gefunden</translation>
    </message>
    <message>
        <source>qmconst.qm_ill</source>
        <comment>Illegal letters in word</comment>
        <translation>Unzulässige Buchstaben im Wort</translation>
    </message>
    <message>
        <source>qmconst.qm_lose</source>
        <comment>You lose, the word is:</comment>
        <translation>Du hast verloren, das Wort lautet:</translation>
    </message>
    <message>
        <source>qmconst.qm_maxscore</source>
        <comment>Maximum Score</comment>
        <translation>Höchstpunktzahl</translation>
    </message>
    <message>
        <source>qmconst.qm_maxwords</source>
        <comment>Total words</comment>
        <translation>Wörter insgesamt</translation>
    </message>
    <message>
        <source>qmconst.qm_must</source>
        <comment>must be in your word</comment>
        <translation>muss in deinem Wort vorkommen</translation>
    </message>
    <message>
        <source>qmconst.qm_needletters</source>
        <comment>Incorrect number of letters in new game.</comment>
        <translation>Falsche Anzahl an Buchstaben für das neue Spiel.</translation>
    </message>
    <message>
        <source>qmconst.qm_no</source>
        <comment>No</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>qmconst.qm_nocontrol</source>
        <comment>We have no control over non-English dictionaries.</comment>
        <translation>Auf nicht-englische Wörterbücher haben wir keinen Einfluss.</translation>
    </message>
    <message>
        <source>qmconst.qm_nodict</source>
        <comment>Dictionary files not found!</comment>
        <translation>Wörterbuchdateien nicht gefunden!</translation>
    </message>
    <message>
        <source>qmconst.qm_nogood</source>
        <comment>Word not accepted</comment>
        <translation>Wort nicht akzeptiert</translation>
    </message>
    <message>
        <source>qmconst.qm_none</source>
        <comment>None</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>qmconst.qm_notavailable</source>
        <comment>Currently this feature is not available in XXX</comment>
        <translation>Diese Funktion ist derzeit für XXX nicht verfügbar</translation>
    </message>
    <message>
        <source>qmconst.qm_notcreated</source>
        <comment>could not be created!</comment>
        <translation>konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>qmconst.qm_offcolor</source>
        <comment>Vulgar or obscene words might be accepted</comment>
        <translation>Vulgäre oder obszöne Wörter werden eventuell akzeptiert</translation>
    </message>
    <message>
        <source>qmconst.qm_pan</source>
        <comment>A Heptagram contains all 7 letters and is worth 7 additional points</comment>
        <translation>Ein Heptagramm enthält alle 7 Buchstaben und bringt 7 Zusatzpunkte</translation>
    </message>
    <message>
        <source>qmconst.qm_heptagram</source>
        <comment>Heptagram</comment>
        <translation>Heptagramm</translation>
    </message>
    <message>
        <source>qmconst.qm_trad3</source>
        <comment>One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points</comment>
        <translation>Ein Punkt für jeden Buchstaben über 3 und einer mehr für jeden über 5:    Wort mit 7 Buchstaben = 4+2 = 6 Punkte</translation>
    </message>
    <message>
        <source>qmconst.qm_rules</source>
        <comment>Lettrix Rules</comment>
        <translation>Lettrix-Regeln</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_rules</source>
        <comment>Guessly Rules</comment>
        <translation>Guessly-Regeln</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_grn</source>
        <comment>Correct letter in correct position = Green</comment>
        <translation>Richtiger Buchstabe an richtiger Stelle = Grün</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_yel</source>
        <comment>Correct letter in wrong position = Yellow</comment>
        <translation>Richtiger Buchstabe an falscher Stelle = Gelb</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle</source>
        <comment>Use your keyboard ormouse to enter a valid 5 letter word</comment>
        <translation>Benutze Tastatur oder Maus, um ein gültiges Wort mit 5 Buchstaben einzugeben</translation>
    </message>
    <message>
        <source>qmconst.qm_wow</source>
        <comment>WOW!. That's your very fastest time!</comment>
        <translation>WOW! Das ist deine bisher schnellste Zeit!</translation>
    </message>
    <message>
        <source>qmconst.qm_enter</source>
        <comment>Your word will be scored after you press &lt;Enter&gt;</comment>
        <translation>Dein Wort wird gewertet, sobald du &lt;Eingabe&gt; drückst</translation>
    </message>
    <message>
        <source>qmconst.qm_scoring</source>
        <comment>Scoring</comment>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>qmconst.qm_select</source>
        <comment>Select the rows you want to delete</comment>
        <translation>Markiere die Zeilen, die du löschen möchtest</translation>
    </message>
    <message>
        <source>qmconst.qm_smut</source>
        <comment>Warning - We're sorry if Quillmoor contains any improper slang words.</comment>
        <translation>Warnung - Es tut uns leid, falls Quillmoor unpassende Slangwörter enthält.</translation>
    </message>
    <message>
        <source>qmconst.qm_time</source>
        <comment>Time</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>qmconst.qm_quillmoor</source>
        <comment>Quillmoor</comment>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>qmconst.qm_unable</source>
        <comment>Quillmoor was unable to find good letters for this language</comment>
        <translation>Quillmoor konnte für diese Sprache keine geeigneten Buchstaben finden</translation>
    </message>
    <message>
        <source>qmconst.qm_worth</source>
        <comment>Worth XX points</comment>
        <translation>Bringt XX Punkte</translation>
    </message>
    <message>
        <source>qmconst.qm_word</source>
        <comment>Word</comment>
        <translation>Wort</translation>
    </message>
    <message>
        <source>qmconst.qm_words</source>
        <comment>words</comment>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>qmconst.qm_yes</source>
        <comment>Yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>qmconst.qm_0</source>
        <comment>Nursery School</comment>
        <translation>Kinderkrippe</translation>
    </message>
    <message>
        <source>qmconst.qm_1</source>
        <comment>Kindergarten</comment>
        <translation>Kindergarten</translation>
    </message>
    <message>
        <source>qmconst.qm_2</source>
        <comment>Grade School</comment>
        <translation>Grundschule</translation>
    </message>
    <message>
        <source>qmconst.qm_3</source>
        <comment>Junior High</comment>
        <translation>Mittelstufe</translation>
    </message>
    <message>
        <source>qmconst.qm_4</source>
        <comment>High School</comment>
        <translation>Oberstufe</translation>
    </message>
    <message>
        <source>qmconst.qm_5</source>
        <comment>College</comment>
        <translation>Hochschule</translation>
    </message>
    <message>
        <source>qmconst.qm_6</source>
        <comment>Master's in XXX</comment>
        <translation>Master in XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_7</source>
        <comment>PhD</comment>
        <translation>Doktor</translation>
    </message>
    <message>
        <source>qmconst.qm_8</source>
        <comment>Brilliant</comment>
        <translation>Genial</translation>
    </message>
    <message>
        <source>qmconst.qm_player</source>
        <comment>Player</comment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>qmconst.qm_score</source>
        <comment>Score</comment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>qmconst.qm_letters</source>
        <comment>Letters</comment>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>qmconst.qm_date</source>
        <comment>Date</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>qmconst.qm_turns</source>
        <comment>Turns</comment>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>qmconst.qm_language</source>
        <comment>Language</comment>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Word not accepted</source>
        <translation>Wort nicht akzeptiert</translation>
    </message>
    <message>
        <source>Quillmoor</source>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares the encoding %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Das Wörterbuch &quot;%1&quot; kann nicht verwendet werden: Seine Affixdatei &quot;%2&quot; gibt die Kodierung %3 an, und das Spiel liest Wörterbücher nur in UTF-8.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares no encoding, so it is read as %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>Das Wörterbuch &quot;%1&quot; kann nicht verwendet werden: Seine Affixdatei &quot;%2&quot; gibt keine Kodierung an, daher wird es als %3 gelesen, und das Spiel liest Wörterbücher nur in UTF-8.</translation>
    </message>
    <message>
        <source>A dictionary in UTF-8 says so on the line &quot;SET UTF-8&quot; of its affix file.</source>
        <translation>Ein Wörterbuch in UTF-8 sagt das mit der Zeile &quot;SET UTF-8&quot; in seiner Affixdatei.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the dictionary is in UTF-8, choose the language once more.</source>
        <translation>Nichts wurde geändert, und deine gefundenen Wörter bleiben erhalten. Sobald das Wörterbuch in UTF-8 vorliegt, wähle die Sprache erneut.</translation>
    </message>
    <message>
        <source>Your Lettrix score on the letters %1 could not be saved.</source>
        <translation>Dein Lettrix-Ergebnis mit den Buchstaben %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your letters &quot;%1&quot; cannot be played in %2: they are not seven different letters of its alphabet. A new letter set starts.</source>
        <translation>Deine Buchstaben &quot;%1&quot; können in %2 nicht gespielt werden: Sie sind nicht sieben verschiedene Buchstaben seines Alphabets. Ein neuer Buchstabensatz beginnt.</translation>
    </message>
    <message>
        <source>The dictionary of %1 has changed, and with it the letters of its words.</source>
        <translation>Das Wörterbuch für %1 hat sich geändert und mit ihm die Buchstaben seiner Wörter.</translation>
    </message>
    <message>
        <source>Your score on them, %1 %, is stored in the history.</source>
        <translation>Dein Ergebnis mit ihnen, %1 %, ist in der Historie gespeichert.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; is damaged and was not imported.</source>
        <translation>Das Wörterbuch &quot;%1&quot; ist beschädigt und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>Its first line is not the number of its entries: the file is empty, or it is no word list.</source>
        <translation>Seine erste Zeile ist nicht die Anzahl seiner Einträge: Die Datei ist leer oder keine Wortliste.</translation>
    </message>
    <message>
        <source>It holds %1 of the %2 entries it announces: the file was cut short.</source>
        <translation>Es enthält %1 der %2 angekündigten Einträge: Die Datei wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>It holds no word the game can use.</source>
        <translation>Es enthält kein Wort, das das Spiel verwenden kann.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the file is whole again, choose the language once more.</source>
        <translation>Nichts wurde geändert, und deine gefundenen Wörter bleiben erhalten. Sobald die Datei wieder vollständig ist, wähle die Sprache erneut.</translation>
    </message>
    <message>
        <source>No word of %1 can be checked: the Hunspell spelling library could not be loaded. Install it, or remove or mend the file named below.</source>
        <translation>Kein Wort auf %1 kann geprüft werden: Die Rechtschreibbibliothek Hunspell konnte nicht geladen werden. Installieren Sie sie, oder entfernen oder reparieren Sie die unten genannte Datei.</translation>
    </message>
    <message>
        <source>No Hunspell library was found beside the program or on the system.</source>
        <translation>Neben dem Programm und im System wurde keine Hunspell-Bibliothek gefunden.</translation>
    </message>
</context>
<context>
    <name>TQMForm</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Quillmoor-Einstellungen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Lettrix letters</source>
        <translation>Lettrix-Buchstaben</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Uhrtyp</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: Lettrix needs seven different letters.</source>
        <translation>„%1“ kann nicht gespielt werden: Lettrix braucht sieben verschiedene Buchstaben.</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Quillmoor - Prior Scores</source>
        <translation>Quillmoor - Bisherige Ergebnisse</translation>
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
        <translation>Klicke auf eine Überschrift, um die Spalte zu sortieren.</translation>
    </message>
    <message>
        <source>* As a percentage of the maximum possible score</source>
        <translation>* In Prozent der höchstmöglichen Punktzahl</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation>Markierte Zeilen löschen</translation>
    </message>
    <message>
        <source>Delete All Rows</source>
        <translation>Alle Zeilen löschen</translation>
    </message>
    <message>
        <source>There are no stored results of this game.</source>
        <translation>Für dieses Spiel sind keine Ergebnisse gespeichert.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Quillmoor-Hilfe</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TAnswerForm</name>
    <message>
        <source>Quillmoor Answers</source>
        <translation>Quillmoor - Lösungen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>You can go on playing these letters with the words you found, and leave them once the game's database can be written. Or you leave them now, and this score is not saved.</source>
        <translation>Sie können mit diesen Buchstaben und den gefundenen Wörtern weiterspielen und sie verlassen, sobald die Datenbank des Spiels beschrieben werden kann. Oder Sie verlassen sie jetzt, und dieser Punktestand wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Keep playing these letters</source>
        <translation>Mit diesen Buchstaben weiterspielen</translation>
    </message>
    <message>
        <source>Leave them without saving the score</source>
        <translation>Verlassen, ohne den Punktestand zu speichern</translation>
    </message>
    <message>
        <source>A letter set drawn ahead could not be taken out of the game's database, so new letters are drawn for your game.</source>
        <translation>Ein vorbereiteter Buchstabensatz konnte nicht aus der Datenbank des Spiels entfernt werden, daher werden neue Buchstaben für Ihr Spiel gezogen.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read or stored in the game's database, so the game stays in %2 with your letters and the words you found. Choose the language again to try again.</source>
        <translation>Die Wörter für %1 konnten in der Datenbank des Spiels weder gelesen noch gespeichert werden, daher bleibt das Spiel bei %2, mit Ihren Buchstaben und den gefundenen Wörtern. Wählen Sie die Sprache erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Your Lettrix score could not be saved.</source>
        <translation>Ihr Lettrix-Punktestand konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read from the game's database: no word can be played until they are. Choose the language again or click New Game to try again.</source>
        <translation>Die Wörter für %1 konnten nicht aus der Datenbank des Spiels gelesen werden: Bis dahin kann kein Wort gespielt werden. Wählen Sie die Sprache erneut oder klicken Sie auf Neues Spiel, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The %1 dictionary could not be stored in the game's database.</source>
        <translation>Das Wörterbuch für %1 konnte nicht in der Datenbank des Spiels gespeichert werden.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read: click New Game to try again.</source>
        <translation>Die Wörter für %1 konnten nicht gelesen werden: Klicken Sie auf Neues Spiel.</translation>
    </message>
    <message>
        <source>The result of this Guessly game could not be saved.</source>
        <translation>Das Ergebnis dieses Guessly-Spiels konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The hidden word of a new Guessly game could not be read.</source>
        <translation>Das versteckte Wort eines neuen Guessly-Spiels konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The letter sets drawn ahead could not be kept for your next game.</source>
        <translation>Die vorbereiteten Buchstabensätze konnten nicht für Ihr nächstes Spiel aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Your settings and found words could not be saved.</source>
        <translation>Ihre Einstellungen und gefundenen Wörter konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>The settings file "%1" cannot be read (%2); the game starts with its default settings.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden (%2); das Spiel startet mit den Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>ErrorReportingApplication</name>
    <message>
        <source>The game could not read or store its data.</source>
        <translation>Das Spiel konnte seine Daten nicht lesen oder speichern.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>The stored results could not be read.</source>
        <translation>Die gespeicherten Ergebnisse konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The results could not be deleted.</source>
        <translation>Die Ergebnisse konnten nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillmoor is already running: its window is in front now.</source>
        <translation>Quillmoor läuft bereits: Sein Fenster ist jetzt im Vordergrund.</translation>
    </message>
    <message>
        <source>Quillmoor is already running on this computer.</source>
        <translation>Quillmoor läuft auf diesem Computer bereits.</translation>
    </message>
    <message>
        <source>Quillmoor cannot lock its data folder &quot;%1&quot;: %2</source>
        <translation>Quillmoor kann seinen Datenordner „%1“ nicht sperren: %2</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>The game starts all the same, but your settings, found words and scores probably cannot be saved.</source>
        <translation>Das Spiel startet trotzdem, aber Ihre Einstellungen, gefundenen Wörter und Punktestände können wahrscheinlich nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder cannot be read either, so the game cannot start.</source>
        <translation>Der Ordner kann auch nicht gelesen werden, daher kann das Spiel nicht starten.</translation>
    </message>
</context>
</TS>

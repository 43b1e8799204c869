<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>qmconst</name>
    <message>
        <source>qmconst.qm_4let</source>
        <comment>At least 4 letters needed in every word</comment>
        <translation>At least 4 letters needed in every word</translation>
    </message>
    <message>
        <source>qmconst.qm_analog</source>
        <comment>Analog</comment>
        <translation>Analog</translation>
    </message>
    <message>
        <source>qmconst.qm_backspace</source>
        <comment>Use BACKSPACE on your keyboard to remove letter(s)</comment>
        <translation>Use BACKSPACE on your keyboard to remove letter(s)</translation>
    </message>
    <message>
        <source>qmconst.qm_capital</source>
        <comment>Word can not start with a capital letter, except in German</comment>
        <translation>Word can not start with a capital letter, except in German</translation>
    </message>
    <message>
        <source>qmconst.qm_center</source>
        <comment>Word must contain the center, yellow letter</comment>
        <translation>Word must contain the center, yellow letter</translation>
    </message>
    <message>
        <source>qmconst.qm_congrat</source>
        <comment>Congratulations. Just XXX faster scores!</comment>
        <translation>Congratulations. Just XXX faster scores!</translation>
    </message>
    <message>
        <source>qmconst.qm_correct</source>
        <comment>That is correct</comment>
        <translation>That is correct</translation>
    </message>
    <message>
        <source>qmconst.qm_define</source>
        <comment>Click on a word to see it's definition</comment>
        <translation>Click on a word to see it's definition</translation>
    </message>
    <message>
        <source>qmconst.qm_goal</source>
        <comment>You only have 6 attempts to correctly solve the 5 letter word.</comment>
        <translation>You only have 6 attempts to correctly solve the 5 letter word.</translation>
    </message>
    <message>
        <source>qmconst.qm_word_define</source>
        <comment>Click on any letter of a valid word to see it's definition</comment>
        <translation>Click on any letter of a valid word to see it's definition</translation>
    </message>
    <message>
        <source>qmconst.qm_deleterow</source>
        <comment>Delete the rows highlighted in yellow</comment>
        <translation>Delete the rows highlighted in yellow</translation>
    </message>
    <message>
        <source>qmconst.qm_deleteall</source>
        <comment>Delete all rows</comment>
        <translation>Delete all rows</translation>
    </message>
    <message>
        <source>qmconst.qm_dictionaries</source>
        <comment>Dictionaries obtained from:</comment>
        <translation>Dictionaries obtained from:</translation>
    </message>
    <message>
        <source>qmconst.qm_digital</source>
        <comment>Digital</comment>
        <translation>Digital</translation>
    </message>
    <message>
        <source>qmconst.qm_found</source>
        <comment>Word already found</comment>
        <translation>Word already found</translation>
    </message>
    <message>
        <source>qmconst.qm_ill</source>
        <comment>Illegal letters in word</comment>
        <translation>Illegal letters in word</translation>
    </message>
    <message>
        <source>qmconst.qm_lose</source>
        <comment>You lose, the word is:</comment>
        <translation>You lose, the word is:</translation>
    </message>
    <message>
        <source>qmconst.qm_maxscore</source>
        <comment>Maximum Score</comment>
        <translation>Maximum Score</translation>
    </message>
    <message>
        <source>qmconst.qm_maxwords</source>
        <comment>Total words</comment>
        <translation>Total words</translation>
    </message>
    <message>
        <source>qmconst.qm_must</source>
        <comment>must be in your word</comment>
        <translation>must be in your word</translation>
    </message>
    <message>
        <source>qmconst.qm_needletters</source>
        <comment>Incorrect number of letters in new game.</comment>
        <translation>Incorrect number of letters in new game.</translation>
    </message>
    <message>
        <source>qmconst.qm_no</source>
        <comment>No</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>qmconst.qm_nocontrol</source>
        <comment>We have no control over non-English dictionaries.</comment>
        <translation>We have no control over non-English dictionaries.</translation>
    </message>
    <message>
        <source>qmconst.qm_nodict</source>
        <comment>Dictionary files not found!</comment>
        <translation>Dictionary files not found!</translation>
    </message>
    <message>
        <source>qmconst.qm_nogood</source>
        <comment>Word not accepted</comment>
        <translation>Word not accepted</translation>
    </message>
    <message>
        <source>qmconst.qm_none</source>
        <comment>None</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>qmconst.qm_notavailable</source>
        <comment>Currently this feature is not available in XXX</comment>
        <translation>Currently this feature is not available in XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_notcreated</source>
        <comment>could not be created!</comment>
        <translation>could not be created!</translation>
    </message>
    <message>
        <source>qmconst.qm_offcolor</source>
        <comment>Vulgar or obscene words might be accepted</comment>
        <translation>Vulgar or obscene words might be accepted</translation>
    </message>
    <message>
        <source>qmconst.qm_pan</source>
        <comment>A Heptagram contains all 7 letters and is worth 7 additional points</comment>
        <translation>A Heptagram contains all 7 letters and is worth 7 additional points</translation>
    </message>
    <message>
        <source>qmconst.qm_heptagram</source>
        <comment>Heptagram</comment>
        <translation>Heptagram</translation>
    </message>
    <message>
        <source>qmconst.qm_trad3</source>
        <comment>One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points</comment>
        <translation>One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points</translation>
    </message>
    <message>
        <source>qmconst.qm_rules</source>
        <comment>Lettrix Rules</comment>
        <translation>Lettrix Rules</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_rules</source>
        <comment>Guessly Rules</comment>
        <translation>Guessly Rules</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_grn</source>
        <comment>Correct letter in correct position = Green</comment>
        <translation>Correct letter in correct position = Green</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle_yel</source>
        <comment>Correct letter in wrong position = Yellow</comment>
        <translation>Correct letter in wrong position = Yellow</translation>
    </message>
    <message>
        <source>qmconst.qm_quintle</source>
        <comment>Use your keyboard ormouse to enter a valid 5 letter word</comment>
        <translation>Use your keyboard ormouse to enter a valid 5 letter word</translation>
    </message>
    <message>
        <source>qmconst.qm_wow</source>
        <comment>WOW!. That's your very fastest time!</comment>
        <translation>WOW!. That's your very fastest time!</translation>
    </message>
    <message>
        <source>qmconst.qm_enter</source>
        <comment>Your word will be scored after you press &lt;Enter&gt;</comment>
        <translation>Your word will be scored after you press &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>qmconst.qm_scoring</source>
        <comment>Scoring</comment>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>qmconst.qm_select</source>
        <comment>Select the rows you want to delete</comment>
        <translation>Select the rows you want to delete</translation>
    </message>
    <message>
        <source>qmconst.qm_smut</source>
        <comment>Warning - We're sorry if Quillmoor contains any improper slang words.</comment>
        <translation>Warning - We're sorry if Quillmoor contains any improper slang words.</translation>
    </message>
    <message>
        <source>qmconst.qm_time</source>
        <comment>Time</comment>
        <translation>Time</translation>
    </message>
    <message>
        <source>qmconst.qm_quillmoor</source>
        <comment>Quillmoor</comment>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>qmconst.qm_unable</source>
        <comment>Quillmoor was unable to find good letters for this language</comment>
        <translation>Quillmoor was unable to find good letters for this language</translation>
    </message>
    <message>
        <source>qmconst.qm_worth</source>
        <comment>Worth XX points</comment>
        <translation>Worth XX points</translation>
    </message>
    <message>
        <source>qmconst.qm_word</source>
        <comment>Word</comment>
        <translation>Word</translation>
    </message>
    <message>
        <source>qmconst.qm_words</source>
        <comment>words</comment>
        <translation>words</translation>
    </message>
    <message>
        <source>qmconst.qm_yes</source>
        <comment>Yes</comment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>qmconst.qm_0</source>
        <comment>Nursery School</comment>
        <translation>Nursery School</translation>
    </message>
    <message>
        <source>qmconst.qm_1</source>
        <comment>Kindergarten</comment>
        <translation>Kindergarten</translation>
    </message>
    <message>
        <source>qmconst.qm_2</source>
        <comment>Grade School</comment>
        <translation>Grade School</translation>
    </message>
    <message>
        <source>qmconst.qm_3</source>
        <comment>Junior High</comment>
        <translation>Junior High</translation>
    </message>
    <message>
        <source>qmconst.qm_4</source>
        <comment>High School</comment>
        <translation>High School</translation>
    </message>
    <message>
        <source>qmconst.qm_5</source>
        <comment>College</comment>
        <translation>College</translation>
    </message>
    <message>
        <source>qmconst.qm_6</source>
        <comment>Master's in XXX</comment>
        <translation>Master's in XXX</translation>
    </message>
    <message>
        <source>qmconst.qm_7</source>
        <comment>PhD</comment>
        <translation>PhD</translation>
    </message>
    <message>
        <source>qmconst.qm_8</source>
        <comment>Brilliant</comment>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>qmconst.qm_player</source>
        <comment>Player</comment>
        <translation>Player</translation>
    </message>
    <message>
        <source>qmconst.qm_score</source>
        <comment>Score</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>qmconst.qm_letters</source>
        <comment>Letters</comment>
        <translation>Letters</translation>
    </message>
    <message>
        <source>qmconst.qm_date</source>
        <comment>Date</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>qmconst.qm_turns</source>
        <comment>Turns</comment>
        <translation>Turns</translation>
    </message>
    <message>
        <source>qmconst.qm_language</source>
        <comment>Language</comment>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Donate</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Word not accepted</source>
        <translation>Word not accepted</translation>
    </message>
    <message>
        <source>Quillmoor</source>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares the encoding %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares the encoding %3, and the game reads dictionaries in UTF-8 only.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares no encoding, so it is read as %3, and the game reads dictionaries in UTF-8 only.</source>
        <translation>The dictionary &quot;%1&quot; cannot be used: its affix file &quot;%2&quot; declares no encoding, so it is read as %3, and the game reads dictionaries in UTF-8 only.</translation>
    </message>
    <message>
        <source>A dictionary in UTF-8 says so on the line &quot;SET UTF-8&quot; of its affix file.</source>
        <translation>A dictionary in UTF-8 says so on the line &quot;SET UTF-8&quot; of its affix file.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the dictionary is in UTF-8, choose the language once more.</source>
        <translation>Nothing was changed, and the words you found are kept. Once the dictionary is in UTF-8, choose the language once more.</translation>
    </message>
    <message>
        <source>Your Lettrix score on the letters %1 could not be saved.</source>
        <translation>Your Lettrix score on the letters %1 could not be saved.</translation>
    </message>
    <message>
        <source>Your letters &quot;%1&quot; cannot be played in %2: they are not seven different letters of its alphabet. A new letter set starts.</source>
        <translation>Your letters &quot;%1&quot; cannot be played in %2: they are not seven different letters of its alphabet. A new letter set starts.</translation>
    </message>
    <message>
        <source>The dictionary of %1 has changed, and with it the letters of its words.</source>
        <translation>The dictionary of %1 has changed, and with it the letters of its words.</translation>
    </message>
    <message>
        <source>Your score on them, %1 %, is stored in the history.</source>
        <translation>Your score on them, %1 %, is stored in the history.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; is damaged and was not imported.</source>
        <translation>The dictionary &quot;%1&quot; is damaged and was not imported.</translation>
    </message>
    <message>
        <source>Its first line is not the number of its entries: the file is empty, or it is no word list.</source>
        <translation>Its first line is not the number of its entries: the file is empty, or it is no word list.</translation>
    </message>
    <message>
        <source>It holds %1 of the %2 entries it announces: the file was cut short.</source>
        <translation>It holds %1 of the %2 entries it announces: the file was cut short.</translation>
    </message>
    <message>
        <source>It holds no word the game can use.</source>
        <translation>It holds no word the game can use.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the words you found are kept. Once the file is whole again, choose the language once more.</source>
        <translation>Nothing was changed, and the words you found are kept. Once the file is whole again, choose the language once more.</translation>
    </message>
    <message>
        <source>No word of %1 can be checked: the Hunspell spelling library could not be loaded. Install it, or remove or mend the file named below.</source>
        <translation>No word of %1 can be checked: the Hunspell spelling library could not be loaded. Install it, or remove or mend the file named below.</translation>
    </message>
    <message>
        <source>No Hunspell library was found beside the program or on the system.</source>
        <translation>No Hunspell library was found beside the program or on the system.</translation>
    </message>
</context>
<context>
    <name>TQMForm</name>
    <message>
        <source>Quillmoor Options</source>
        <translation>Quillmoor Options</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Lettrix letters</source>
        <translation>Lettrix letters</translation>
    </message>
    <message>
        <source>Clock Style</source>
        <translation>Clock Style</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Show Seconds</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: Lettrix needs seven different letters.</source>
        <translation>&quot;%1&quot; cannot be played: Lettrix needs seven different letters.</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>Quillmoor - Prior Scores</source>
        <translation>Quillmoor - Prior Scores</translation>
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
        <translation>Click heading to sort that column.</translation>
    </message>
    <message>
        <source>* As a percentage of the maximum possible score</source>
        <translation>* As a percentage of the maximum possible score</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation>Delete Selected Rows</translation>
    </message>
    <message>
        <source>Delete All Rows</source>
        <translation>Delete All Rows</translation>
    </message>
    <message>
        <source>There are no stored results of this game.</source>
        <translation>There are no stored results of this game.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quillmoor Help</source>
        <translation>Quillmoor Help</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>TAnswerForm</name>
    <message>
        <source>Quillmoor Answers</source>
        <translation>Quillmoor Answers</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>TSpellForm</name>
    <message>
        <source>You can go on playing these letters with the words you found, and leave them once the game's database can be written. Or you leave them now, and this score is not saved.</source>
        <translation>You can go on playing these letters with the words you found, and leave them once the game's database can be written. Or you leave them now, and this score is not saved.</translation>
    </message>
    <message>
        <source>Keep playing these letters</source>
        <translation>Keep playing these letters</translation>
    </message>
    <message>
        <source>Leave them without saving the score</source>
        <translation>Leave them without saving the score</translation>
    </message>
    <message>
        <source>A letter set drawn ahead could not be taken out of the game's database, so new letters are drawn for your game.</source>
        <translation>A letter set drawn ahead could not be taken out of the game's database, so new letters are drawn for your game.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read or stored in the game's database, so the game stays in %2 with your letters and the words you found. Choose the language again to try again.</source>
        <translation>The words of %1 could not be read or stored in the game's database, so the game stays in %2 with your letters and the words you found. Choose the language again to try again.</translation>
    </message>
    <message>
        <source>Your Lettrix score could not be saved.</source>
        <translation>Your Lettrix score could not be saved.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read from the game's database: no word can be played until they are. Choose the language again or click New Game to try again.</source>
        <translation>The words of %1 could not be read from the game's database: no word can be played until they are. Choose the language again or click New Game to try again.</translation>
    </message>
    <message>
        <source>The %1 dictionary could not be stored in the game's database.</source>
        <translation>The %1 dictionary could not be stored in the game's database.</translation>
    </message>
    <message>
        <source>The words of %1 could not be read: click New Game to try again.</source>
        <translation>The words of %1 could not be read: click New Game to try again.</translation>
    </message>
    <message>
        <source>The result of this Guessly game could not be saved.</source>
        <translation>The result of this Guessly game could not be saved.</translation>
    </message>
    <message>
        <source>The hidden word of a new Guessly game could not be read.</source>
        <translation>The hidden word of a new Guessly game could not be read.</translation>
    </message>
    <message>
        <source>The letter sets drawn ahead could not be kept for your next game.</source>
        <translation>The letter sets drawn ahead could not be kept for your next game.</translation>
    </message>
    <message>
        <source>Your settings and found words could not be saved.</source>
        <translation>Your settings and found words could not be saved.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>The settings file "%1" cannot be read (%2); the game starts with its default settings.</source>
        <translation>The settings file "%1" cannot be read (%2); the game starts with its default settings.</translation>
    </message>
</context>
<context>
    <name>ErrorReportingApplication</name>
    <message>
        <source>The game could not read or store its data.</source>
        <translation>The game could not read or store its data.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Reason: %1</translation>
    </message>
</context>
<context>
    <name>THistoryForm</name>
    <message>
        <source>The stored results could not be read.</source>
        <translation>The stored results could not be read.</translation>
    </message>
    <message>
        <source>The results could not be deleted.</source>
        <translation>The results could not be deleted.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillmoor is already running: its window is in front now.</source>
        <translation>Quillmoor is already running: its window is in front now.</translation>
    </message>
    <message>
        <source>Quillmoor is already running on this computer.</source>
        <translation>Quillmoor is already running on this computer.</translation>
    </message>
    <message>
        <source>Quillmoor cannot lock its data folder &quot;%1&quot;: %2</source>
        <translation>Quillmoor cannot lock its data folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>the system gave no reason</translation>
    </message>
    <message>
        <source>The game starts all the same, but your settings, found words and scores probably cannot be saved.</source>
        <translation>The game starts all the same, but your settings, found words and scores probably cannot be saved.</translation>
    </message>
    <message>
        <source>The folder cannot be read either, so the game cannot start.</source>
        <translation>The folder cannot be read either, so the game cannot start.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Ordner auswählen...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skelmarch DM&apos;s Display</source>
        <translation>Skelmarch – Spielleiteranzeige</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>Global</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
</context>
<context>
    <name>Encounter</name>
    <message>
        <source>&lt;b&gt;Round&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Runde&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt; Encounter&lt;/b&gt; %1</source>
        <translation>&lt;b&gt; Begegnung&lt;/b&gt; %1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Cannot Create History File</source>
        <translation>Verlaufsdatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot Write History File</source>
        <translation>Verlaufsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot Remove History File</source>
        <translation>Verlaufsdatei kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Cannot Create History Directory</source>
        <translation>Verlaufsordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot Create History Backup</source>
        <translation>Sicherung des Verlaufs kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>History File Kept</source>
        <translation>Verlaufsdatei aufbewahrt</translation>
    </message>
    <message>
        <source>Unable to create History file: %1</source>
        <translation>Verlaufsdatei kann nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>ObjectStream</name>
    <message>
        <source>Damaged History File</source>
        <translation>Beschädigte Verlaufsdatei</translation>
    </message>
    <message>
        <source>History File too New</source>
        <translation>Verlaufsdatei zu neu</translation>
    </message>
    <message>
        <source>The history file was damaged. A new history has been started.</source>
        <translation>Die Verlaufsdatei war beschädigt. Ein neuer Verlauf wurde begonnen.</translation>
    </message>
</context>
<context>
    <name>DamageEvent</name>
    <message>
        <source>Damaged %1: </source>
        <translation>Schaden %1: </translation>
    </message>
    <message>
        <source>Damaged %1 (%2): </source>
        <translation>Schaden %1 (%2): </translation>
    </message>
</context>
<context>
    <name>OnGoingDamageEvent</name>
    <message>
        <source>Ongoing Damage %1: </source>
        <translation>Andauernder Schaden %1: </translation>
    </message>
    <message>
        <source>Ongoing Damage %1 (%2): </source>
        <translation>Andauernder Schaden %1 (%2): </translation>
    </message>
</context>
<context>
    <name>HealEvent</name>
    <message>
        <source>Healed %1: </source>
        <translation>Geheilt %1: </translation>
    </message>
    <message>
        <source>Healed %1 (+%2 HS): </source>
        <translation>Geheilt %1 (+%2 HS): </translation>
    </message>
    <message>
        <source>Healed %1 (-%2 HS): </source>
        <translation>Geheilt %1 (-%2 HS): </translation>
    </message>
    <message>
        <source>Healing Surges +%2: </source>
        <translation>Heilschübe +%2: </translation>
    </message>
    <message>
        <source>Healing Surges -%2: </source>
        <translation>Heilschübe -%2: </translation>
    </message>
</context>
<context>
    <name>RegenerationEvent</name>
    <message>
        <source>Regeneration %1: </source>
        <translation>Regeneration %1: </translation>
    </message>
</context>
<context>
    <name>SecondWindEvent</name>
    <message>
        <source>Second Wind: </source>
        <translation>Zweiter Atem: </translation>
    </message>
</context>
<context>
    <name>AdministerFirstAidEvent</name>
    <message>
        <source>Second Wind (First Aid): </source>
        <translation>Zweiter Atem (Erste Hilfe): </translation>
    </message>
</context>
<context>
    <name>GainHealingSurgeEvent</name>
    <message>
        <source>Gained Healing Surge: </source>
        <translation>Heilschub erhalten: </translation>
    </message>
</context>
<context>
    <name>SetTempHPEvent</name>
    <message>
        <source>Gained Temporary HP %1: </source>
        <translation>Temporäre TP erhalten %1: </translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>English (EN)</source>
        <translation>Englisch (EN)</translation>
    </message>
    <message>
        <source>French (FR)</source>
        <translation>Französisch (FR)</translation>
    </message>
    <message>
        <source>German (DE)</source>
        <translation>Deutsch (DE)</translation>
    </message>
    <message>
        <source>Spanish (ES)</source>
        <translation>Spanisch (ES)</translation>
    </message>
    <message>
        <source>Portuguese (PT)</source>
        <translation>Portugiesisch (PT)</translation>
    </message>
    <message>
        <source>Italian (IT)</source>
        <translation>Italienisch (IT)</translation>
    </message>
    <message>
        <source>Dutch (NL)</source>
        <translation>Niederländisch (NL)</translation>
    </message>
    <message>
        <source>Swedish (SV)</source>
        <translation>Schwedisch (SV)</translation>
    </message>
    <message>
        <source>Polish (PL)</source>
        <translation>Polnisch (PL)</translation>
    </message>
    <message>
        <source>Bulgarian (BG)</source>
        <translation>Bulgarisch (BG)</translation>
    </message>
    <message>
        <source>Danish (DA)</source>
        <translation>Dänisch (DA)</translation>
    </message>
    <message>
        <source>Russian (RU)</source>
        <translation>Russisch (RU)</translation>
    </message>
    <message>
        <source>Greek (EL)</source>
        <translation>Griechisch (EL)</translation>
    </message>
    <message>
        <source>Czech (CS)</source>
        <translation>Tschechisch (CS)</translation>
    </message>
    <message>
        <source>Chinese (ZH)</source>
        <translation>Chinesisch (ZH)</translation>
    </message>
    <message>
        <source>Hungarian (HU)</source>
        <translation>Ungarisch (HU)</translation>
    </message>
    <message>
        <source>Arabic (AR)</source>
        <translation>Arabisch (AR)</translation>
    </message>
    <message>
        <source>Korean (KO)</source>
        <translation>Koreanisch (KO)</translation>
    </message>
    <message>
        <source>Serbian (SR)</source>
        <translation>Serbisch (SR)</translation>
    </message>
    <message>
        <source>Unable to remove file: %1</source>
        <translation>Datei kann nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Unable to rename file: %1</source>
        <translation>Datei kann nicht umbenannt werden: %1</translation>
    </message>
    <message>
        <source>Unable to copy file: %1</source>
        <translation>Datei kann nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Datei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Unable to load translation file: %1</source>
        <translation>Übersetzungsdatei kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Executable is missing: %1</source>
        <translation>Programm fehlt: %1</translation>
    </message>
    <message>
        <source>Invalid language file name: &apos;%1&apos;. Please only use files downloaded from %2, and do not change the file name.</source>
        <translation>Ungültiger Name der Sprachdatei: &apos;%1&apos;. Bitte verwenden Sie nur Dateien, die Sie von %2 heruntergeladen haben, und ändern Sie den Dateinamen nicht.</translation>
    </message>
    <message>
        <source>Incorrect translation version (%1). Download the latest translation for Skelmarch version %2 (%3).</source>
        <translation>Falsche Übersetzungsversion (%1). Laden Sie die neueste Übersetzung für Skelmarch Version %2 (%3) herunter.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>Select Language File...</source>
        <translation>Sprachdatei auswählen...</translation>
    </message>
    <message>
        <source>Skelmarch Translations</source>
        <translation>Skelmarch-Übersetzungen</translation>
    </message>
    <message>
        <source>Go to %2 and download the latest translation in your language, for version %1.&lt;p&gt;Then click the &quot;%3&quot; button below and import the language file you have downloaded.&lt;p&gt;After restarting Skelmarch, the new translation will be applied.</source>
        <translation>Gehen Sie zu %2 und laden Sie die neueste Übersetzung in Ihrer Sprache für Version %1 herunter.&lt;p&gt;Klicken Sie dann unten auf die Schaltfläche „%3“ und importieren Sie die heruntergeladene Sprachdatei.&lt;p&gt;Nach einem Neustart von Skelmarch wird die neue Übersetzung angewendet.</translation>
    </message>
    <message>
        <source>Revert to Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datei:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprache:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Date:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cannot get Current Translation</source>
        <translation>Aktuelle Übersetzung nicht ermittelbar</translation>
    </message>
    <message>
        <source>Translation Error</source>
        <translation>Übersetzungsfehler</translation>
    </message>
    <message>
        <source>Error Importing Language File</source>
        <translation>Fehler beim Importieren der Sprachdatei</translation>
    </message>
    <message>
        <source>Translation Successfully Loaded</source>
        <translation>Übersetzung erfolgreich geladen</translation>
    </message>
    <message>
        <source>Your new language translation has been successfully loaded.&lt;p&gt;After restart the new translation will be fully available.</source>
        <translation>Ihre neue Übersetzung wurde erfolgreich geladen.&lt;p&gt;Nach einem Neustart steht die neue Übersetzung vollständig zur Verfügung.</translation>
    </message>
    <message>
        <source>Error Reverting to Default</source>
        <translation>Fehler beim Zurücksetzen auf den Standard</translation>
    </message>
    <message>
        <source>Translation Reverted</source>
        <translation>Übersetzung zurückgesetzt</translation>
    </message>
    <message>
        <source>The translation has been reverted to the English default.&lt;p&gt;After restart the default English translation will be fully available.</source>
        <translation>Die Übersetzung wurde auf den englischen Standard zurückgesetzt.&lt;p&gt;Nach einem Neustart steht die englische Standardübersetzung vollständig zur Verfügung.</translation>
    </message>
    <message>
        <source>Select Language Translation File</source>
        <translation>Sprachdatei auswählen</translation>
    </message>
    <message>
        <source>Files (*.ts)</source>
        <translation>Dateien (*.ts)</translation>
    </message>
    <message>
        <source>Error Loading Translation File</source>
        <translation>Fehler beim Laden der Sprachdatei</translation>
    </message>
</context>
</TS>

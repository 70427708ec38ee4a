<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>ActionFactory</name>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="26"/>
        <source>Daten &amp;importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="26"/>
        <source>Ctrl+I</source>
        <comment>Tastenkombination importieren</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="32"/>
        <source>&amp;Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="38"/>
        <source>&amp;Mitglieder des Vereins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="44"/>
        <source>Vereinshierarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="50"/>
        <source>Mitglieder der Vereins&amp;hierarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="56"/>
        <source>Funktionstraeger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="62"/>
        <source>Alle &amp;fachlichen Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="68"/>
        <source>Alle &amp;technische Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="74"/>
        <source>Datenberechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="80"/>
        <source>&amp;Alle Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="86"/>
        <source>&amp;Neu Anmelden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="92"/>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="92"/>
        <source>Ctrl+Q</source>
        <comment>Tastenkombination Programm beenden</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="98"/>
        <source>&amp;Mitgliederverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="98"/>
        <source>Ctrl+M</source>
        <comment>Tastenkombination oeffnen Mitgliederverwaltung</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="99"/>
        <source>Oeffnet die Mitgliederverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="104"/>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="134"/>
        <source>A&amp;nlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="105"/>
        <source>Legt einen neuen Verein an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="110"/>
        <source>Aus&amp;waehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="111"/>
        <source>Waehlt einen Verein aus und holt ihn in den Kontext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="116"/>
        <source>&amp;Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="117"/>
        <source>Oeffnet die Daten eines Vereins zum nur lesenden Betrachten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="122"/>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="123"/>
        <source>Oeffnet die Daten eines Vereins zum Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="128"/>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="146"/>
        <source>&amp;Loeschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="129"/>
        <source>Loescht einen Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="134"/>
        <source>Ctrl+N</source>
        <comment>Tastenkombination neuer Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="135"/>
        <source>Oeffnet einen neuen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="140"/>
        <source>&amp;Oeffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="140"/>
        <source>Ctrl+O</source>
        <comment>Tastenkombination oeffnen Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="141"/>
        <source>Oeffnet einen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="146"/>
        <source>Ctrl+W</source>
        <comment>Tastenkombination loeschen Wettbewerb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="147"/>
        <source>Loescht einen Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="152"/>
        <source>Eigene &amp;Datenberechtigungen Ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="153"/>
        <source>Eigene Berechtigungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="158"/>
        <source>&amp;Passwort Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="159"/>
        <source>Passwort Aendern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="164"/>
        <source>&amp;Benutzerverwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="165"/>
        <source>Oeffnet die Benutzerverwaltung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="170"/>
        <source>&amp;Datenberechtigungen ein/ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="171"/>
        <source>Aktiviert bzw. deaktiviert die Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="176"/>
        <source>Log-&amp;Einstellungen verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="177"/>
        <source>Hier kann verwaltet werden, was und wieviel an Log-Ausgabe geschrieben wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="182"/>
        <source>&amp;Log-Meldungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="183"/>
        <source>Log-Meldungen ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="188"/>
        <source>&amp;Sessions ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="189"/>
        <source>Sessions ansehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="194"/>
        <source>&amp;Ueber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/ActionFactory.cpp" line="195"/>
        <source>Informationen zur Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenutzerAttributeWidgetFactory</name>
    <message>
        <location filename="../src/gui/admin/BenutzerAttributeWidgetFactory.cpp" line="10"/>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/admin/BenutzerAttributeWidgetFactory.cpp" line="22"/>
        <source>Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/admin/BenutzerAttributeWidgetFactory.cpp" line="36"/>
        <source>Verbindungs-URL zur Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BerechtigungsModusDialog</name>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="63"/>
        <source>Interner Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="64"/>
        <source>Die Einstellung %1 ist mehrfach vorhanden.  Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="73"/>
        <source>Berechtigungen ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="110"/>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="113"/>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateLineEdit</name>
    <message>
        <location filename="../src/gui/widgets/InputFields.cpp" line="41"/>
        <source>Datum falsch angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/InputFields.cpp" line="42"/>
        <source>Die Eingabe %1 ist kein gueltiges Datum.

Bitte geben Sie das Datum im Format dd.mm.yyyy an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <location filename="../src/gui/widgets/EditDialog.cpp" line="71"/>
        <source>Aenderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/EditDialog.cpp" line="75"/>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/EditDialog.cpp" line="75"/>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HilfeUeberDialog</name>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="26"/>
        <source>Informationen zu Mirol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="37"/>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="38"/>
        <source>Nicht bekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="59"/>
        <source>Programmversion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="60"/>
        <source>SVN-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="62"/>
        <source>Datenmodell-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="63"/>
        <source>Datenmodellgenerator-Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/HilfeUeberDialog.cpp" line="72"/>
        <source>S&amp;chliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KonfigurationWidgetFactory</name>
    <message>
        <location filename="../src/gui/shell/BerechtigungsModusDialog.cpp" line="29"/>
        <source>Berechtigungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kontextzeile</name>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="34"/>
        <source>Verbindung mit Benutzer %1 zu %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="43"/>
        <source>Kein Verein ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="44"/>
        <source>Aktueller Verein: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="44"/>
        <source>Verein ohne Vereinsnamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/Kontextzeile.cpp" line="55"/>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <location filename="../src/gui/shell/LoginDialog.cpp" line="29"/>
        <source>localhost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/LoginDialog.cpp" line="48"/>
        <source>Anmeldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/LoginDialog.cpp" line="108"/>
        <source>&amp;Anmelden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/LoginDialog.cpp" line="113"/>
        <source>Abbre&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/gui/shell/GuiAnmeldung.cpp" line="11"/>
        <source>Benutzer nicht registriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/GuiAnmeldung.cpp" line="12"/>
        <source>Ein solcher Benutzer ist nicht registriert.  Bitte pruefen Sie, ob Sie sich mit dem richtigen, korrekt geschriebenen Benutzernamen angemeldet haben.

Falls dies eine lokale Installation ist, koennen Sie sich ggf. als root-Benutzer (Administrator) anmelden und den gewuenschten Benutzer ueber das Administrationsmenu anlegen.  Falls Sie sich ueber das Netz bei einer zentralen Installation anmelden wollen, kontaktieren Sie bitte ggf. den dortigen Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/GuiAnmeldung.cpp" line="20"/>
        <source>Anmeldung nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/GuiAnmeldung.cpp" line="21"/>
        <source>Dieser Benutzer darf sich nicht an der GUI anmelden.  Eventuell ist fuer ihn nur der Webzugriff freigeschaltet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="45"/>
        <source>Mirol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="110"/>
        <source>Fehler beim Anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="112"/>
        <source>Ihre Anmeldung am System ist leider gescheitert. Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="125"/>
        <source>Ihre Anmeldung am System ist leider gescheitert. Es kam die folgende Fehlermeldung zurueck: 
 %1

Haben Sie Ihren Benutzernamen und Ihr Passwort richtig geschrieben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="175"/>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="177"/>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="195"/>
        <source>&amp;Stammdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="198"/>
        <source>&amp;Verein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="207"/>
        <source>&amp;Wettbewerb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="216"/>
        <source>&amp;Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="220"/>
        <source>&amp;Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="228"/>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="237"/>
        <source>Datei auswaehlen, aus der Daten importiert werden sollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="238"/>
        <source>Ggf. komprimierte CSV-Dateien (*.zip *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="310"/>
        <source>%1 Stunden, %2 Minuten, %3 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="312"/>
        <source>%1 Minuten, %2 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/MainWindow.cpp" line="313"/>
        <source>%1 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/controllers/BildDatenControllerSave.cpp" line="15"/>
        <source>Binaerdaten zu gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/BildDatenControllerSave.cpp" line="16"/>
        <source>Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. Die Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei erlaubt aber nur maximal %2 Byte. 
 Die Konfigurationsdatei heisst my.ini oder my.cnf und befindet sich im MySQL-Installationsverzeichnis, beispielsweise unter C:\Programme\MySQL Server 51.  Sind beide Dateien vorhanden, so ist my.cnf relevant.  Ist keine vorhanden, legen Sie ggf. die Datei my.cnf an.Bitte passen Sie die Einstellung an, oder kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="225"/>
        <source>Datensatz nicht mehr vorhanden</source>
        <translation>Datensatz nicht mehr vorhanden</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="226"/>
        <source>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</source>
        <translation>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="235"/>
        <source>Fehlende Berechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="236"/>
        <source>Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="242"/>
        <source>Keine Berechtigung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="243"/>
        <source>Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/AttributePathController.cpp" line="21"/>
        <source>Illegaler Attributpfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/AttributePathController.cpp" line="22"/>
        <source>Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im AttributePathController.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/BerechtigungsPruefer.cpp" line="113"/>
        <source>Fehlerhaftes Berechtigungsobjekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/BerechtigungsPruefer.cpp" line="114"/>
        <source>Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/CommandLine.cpp" line="65"/>
        <location filename="../src/gui/shell/CommandLine.cpp" line="92"/>
        <source>Fehler beim Anmelden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/CommandLine.cpp" line="66"/>
        <source>Die Verbindung zur Datenbank auf %1 konnte nicht hergestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/CommandLine.cpp" line="100"/>
        <location filename="../src/gui/shell/CommandLine.cpp" line="102"/>
        <location filename="../src/persistence/CodeManager.cpp" line="114"/>
        <location filename="../src/persistence/DatabaseContext.cpp" line="102"/>
        <location filename="../src/statement/TransactionGuard.cpp" line="62"/>
        <location filename="../src/statement/TransactionGuard.cpp" line="78"/>
        <source>Interner Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/shell/CommandLine.cpp" line="102"/>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/CodeManager.cpp" line="115"/>
        <source>Der Code %1 der Codeliste %2 fehlt in der Datenbank.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="103"/>
        <source>Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="112"/>
        <source>Falsches Datenmodell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/persistence/DatabaseContext.cpp" line="113"/>
        <source>Die vorliegende Programmversion benoetigt ein Datenmodell der Version %1, das auf der Datenbank vorliegende Datenmodell hat aber Version %2. Verwenden Sie eine veraltete Programmversion? 

Bitte kontaktieren Sie noetigenfalls Ihren Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/MySQLSettingController.cpp" line="25"/>
        <location filename="../src/statement/PersistenceException.cpp" line="23"/>
        <source>Interner Datenbankfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/MySQLSettingController.cpp" line="26"/>
        <source>Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte zurückgegeben.  Erwartet wurde genau einer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/PersistenceException.cpp" line="24"/>
        <source>Es ist ein interner Datenbankfehler aufgetreten: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/PersistenceException.cpp" line="25"/>
        <source>

Bitte kontaktieren Sie den Administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/common/DatumsFormat.cpp" line="49"/>
        <source>Zeitstempel koennen als Datum dd.MM.yyyy, als Datum mit minutengenauer Zeit dd.MM.yyyy hh.mm, oder mit sekundengenauer Zeit dd.MM.yyyy hh.mm.ss eingegeben werden.  Fuehrende Nullen beim Datum duerfen weggelassen werden, statt dem Punkt bei der Zeit darf auch ein Doppelpunkt geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/Converters.cpp" line="13"/>
        <location filename="../src/gui/widgets/Converters.cpp" line="18"/>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/widgets/Converters.cpp" line="13"/>
        <location filename="../src/gui/widgets/Converters.cpp" line="18"/>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/impexp/DataImport.cpp" line="13"/>
        <source>Datei nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/impexp/DataImport.cpp" line="13"/>
        <source>Kann die Datei %1 nicht oeffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/impexp/DataImport.cpp" line="15"/>
        <source>Import nicht verfuegbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/impexp/DataImport.cpp" line="16"/>
        <source>Der Import von Dateien ist in dieser Programmversion noch nicht verfuegbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/TransactionGuard.cpp" line="63"/>
        <source>Ein Teil der Aenderungen ist fehlgeschlagen, daher wurde keine davon gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/statement/TransactionGuard.cpp" line="79"/>
        <source>Eine Anweisung zur Benutzerverwaltung kann nicht innerhalb einer Transaktion ausgefuehrt werden, da der Server sie sofort festschreibt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

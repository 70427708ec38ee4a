<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <translation>Record no longer exists</translation>
    </message>
    <message>
        <location filename="../src/controllers/ControllerSupport.cpp" line="226"/>
        <source>Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.</source>
        <translation>The record of type %1 with the ID %2 no longer exists in the database.</translation>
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
        <location filename="../src/accounts/BenutzerHelper.cpp" line="216"/>
        <source>Root darf nicht geloescht werden</source>
        <translation>Root must not be deleted</translation>
    </message>
    <message>
        <location filename="../src/accounts/BenutzerHelper.cpp" line="217"/>
        <source>Der root-Benutzer kann nicht geloescht werden.</source>
        <translation>The root user cannot be deleted.</translation>
    </message>
    <message>
        <location filename="../src/accounts/BenutzerHelper.cpp" line="228"/>
        <source>Ungueltiger Benutzername</source>
        <translation>Invalid user name</translation>
    </message>
    <message>
        <location filename="../src/accounts/BenutzerHelper.cpp" line="229"/>
        <source>Der Benutzername %1 ist fuer ein Datenbankkonto nicht erlaubt.  Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.</source>
        <translation>The user name %1 is not allowed for a database account.  Allowed are 1 to 50 letters, digits and _.</translation>
    </message>
    <message>
        <location filename="../src/accounts/BenutzerHelper.cpp" line="441"/>
        <location filename="../src/persistence/CodeManager.cpp" line="114"/>
        <location filename="../src/persistence/DatabaseContext.cpp" line="102"/>
        <location filename="../src/statement/TransactionGuard.cpp" line="63"/>
        <location filename="../src/statement/TransactionGuard.cpp" line="78"/>
        <source>Interner Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/accounts/BenutzerHelper.cpp" line="442"/>
        <source>Ein Benutzer, der nicht gespeichert ist, kann nicht geloescht werden.</source>
        <translation>A user who has not been saved cannot be deleted.</translation>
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
        <location filename="../src/statement/TransactionGuard.cpp" line="64"/>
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

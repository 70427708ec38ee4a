-- Rows a new, empty mdb needs before the first login: the data-model version,
-- the code lists the program looks up by name, the global settings, the local
-- "root" user, the event-log categories and the default log settings.
-- Ids are fixed so that the rows below can refer to each other; code values
-- are numbered per list in blocks of 100 (list 3 holds 301, 302, ...).

START TRANSACTION;

-- Data-model version, compared at every connect
INSERT INTO DataModelInfo (id, create_tist, mut_tist, version, generatorVersion, generation_tist) VALUES
  (1, NOW(), NOW(), '1.37', '0.8', '2024-01-01 00:00:00');

-- Code lists
INSERT INTO CodeType (id, create_tist, mut_tist, name) VALUES
  ( 1, NOW(), NOW(), 'WettbewerbsStatus'),
  ( 2, NOW(), NOW(), 'DurchgangsStatus'),
  ( 3, NOW(), NOW(), 'DurchgangsArt'),
  ( 4, NOW(), NOW(), 'DurchgangsModus'),
  ( 5, NOW(), NOW(), 'DurchgangsAnzahl'),
  ( 6, NOW(), NOW(), 'JurierungsModus'),
  ( 7, NOW(), NOW(), 'SpartenSortierModus'),
  ( 8, NOW(), NOW(), 'Jugend'),
  ( 9, NOW(), NOW(), 'AbrundungPunkteBeiAnnahmen'),
  (10, NOW(), NOW(), 'JuriertBeiArt'),
  (11, NOW(), NOW(), 'Mitgliedsart'),
  (12, NOW(), NOW(), 'Staat'),
  (13, NOW(), NOW(), 'Funktionstraeger'),
  (14, NOW(), NOW(), 'TitelArt'),
  (15, NOW(), NOW(), 'DatenBerechtigungsArt'),
  (16, NOW(), NOW(), 'DatenBerechtigungsObjektTyp'),
  (17, NOW(), NOW(), 'VereinsDatenBerechtigungsAusdehnung'),
  (18, NOW(), NOW(), 'DatenBerechtigungsModus'),
  (19, NOW(), NOW(), 'QueryType');

-- Codes. Every code carries a reihenfolge: the selection lists leave out codes without one.
-- TitelArt stays empty on purpose: its kinds of titles are the federation's to define.
INSERT INTO CodeValue (id, create_tist, mut_tist, type, name, kurzText, globalText, reihenfolge) VALUES
  -- WettbewerbsStatus, in the order of a competition's course
  ( 101, NOW(), NOW(),  1, 'ANGELEGT',                    'Angelegt',                              NULL, 1),
  ( 102, NOW(), NOW(),  1, 'BILDERANNAHME',               'Bilderannahme',                         NULL, 2),
  ( 103, NOW(), NOW(),  1, 'ANNAHMESCHLUSS_VERSTRICHEN',  'Annahmeschluss verstrichen',            NULL, 3),
  ( 104, NOW(), NOW(),  1, 'WERTUNG_LAEUFT',              'Wertung laeuft',                        NULL, 4),
  ( 105, NOW(), NOW(),  1, 'WERTUNG_ABGESCHLOSSEN',       'Wertung abgeschlossen',                 NULL, 5),
  -- DurchgangsStatus
  ( 201, NOW(), NOW(),  2, 'ANGELEGT',                    'Angelegt',                              NULL, 1),
  ( 202, NOW(), NOW(),  2, 'WIRD_JURIERT',                'Wird juriert',                          NULL, 2),
  ( 203, NOW(), NOW(),  2, 'BEENDET',                     'Beendet',                               NULL, 3),
  -- DurchgangsArt
  ( 301, NOW(), NOW(),  3, 'ERSTER_DURCHGANG',            'Erster Durchgang',                      NULL, 1),
  ( 302, NOW(), NOW(),  3, 'ZWEITER_DURCHGANG_SCHLECHTE', 'Zweiter Durchgang (unteres Drittel)',   NULL, 2),
  ( 303, NOW(), NOW(),  3, 'ZWEITER_DURCHGANG_MITTLERE',  'Zweiter Durchgang (mittleres Drittel)', NULL, 3),
  ( 304, NOW(), NOW(),  3, 'ZWEITER_DURCHGANG_BESTE',     'Zweiter Durchgang (bestes Drittel)',    NULL, 4),
  ( 305, NOW(), NOW(),  3, 'GESAMTWERTUNG',               'Gesamtwertung',                         NULL, 5),
  -- DurchgangsModus; a new category gets ERWACHSENE_UND_JUGEND
  ( 401, NOW(), NOW(),  4, 'ERWACHSENE_UND_JUGEND',       'Erwachsene und Jugend getrennt',        NULL, 1),
  ( 402, NOW(), NOW(),  4, 'JUGEND_ALS_ERWACHSENE',       'Jugend als Erwachsene',                 NULL, 2),
  ( 403, NOW(), NOW(),  4, 'NUR_ERWACHSENE',              'Nur Erwachsene',                        NULL, 3),
  ( 404, NOW(), NOW(),  4, 'NUR_JUGEND',                  'Nur Jugend',                            NULL, 4),
  -- DurchgangsAnzahl; only ZWEI is looked up, EINS lets a competition be created with first rounds only
  ( 501, NOW(), NOW(),  5, 'EINS',                        '1',                                     NULL, 1),
  ( 502, NOW(), NOW(),  5, 'ZWEI',                        '2',                                     NULL, 2),
  -- JurierungsModus
  ( 601, NOW(), NOW(),  6, 'NORMAL',                      'Normal',                                NULL, 1),
  -- SpartenSortierModus; a new round gets ZUFAELLIG
  ( 701, NOW(), NOW(),  7, 'ZUFAELLIG',                   'Zufaellig',                             NULL, 1),
  ( 702, NOW(), NOW(),  7, 'VEREIN_MITGLIED',             'Nach Verein und Mitglied',              NULL, 2),
  -- Jugend
  ( 801, NOW(), NOW(),  8, 'Ja',                          'Ja',                                    NULL, 1),
  ( 802, NOW(), NOW(),  8, 'Nein',                        'Nein',                                  NULL, 2),
  -- AbrundungPunkteBeiAnnahmen; every code but JA rounds up, NEIN makes that choosable
  ( 901, NOW(), NOW(),  9, 'JA',                          'Ja',                                    NULL, 1),
  ( 902, NOW(), NOW(),  9, 'NEIN',                        'Nein',                                  NULL, 2),
  -- JuriertBeiArt
  (1001, NOW(), NOW(), 10, 'MITGLIED',                    'Mitglied',                              NULL, 1),
  (1002, NOW(), NOW(), 10, 'EXTERNER_JUROR',              'Externer Juror',                        NULL, 2),
  -- Mitgliedsart; the member-number rules compare these names case and all
  (1101, NOW(), NOW(), 11, 'Club',                        'Clubmitglied',                          NULL, 1),
  (1102, NOW(), NOW(), 11, 'Landesverband',               'Landesverbandsmitglied',                NULL, 2),
  (1103, NOW(), NOW(), 11, 'Dachverband',                 'Dachverbandsmitglied',                  NULL, 3),
  (1104, NOW(), NOW(), 11, 'Nichtmitglied',               'Nichtmitglied',                         NULL, 4),
  -- Staat; AT is the default of new clubs, members and external jurors
  (1201, NOW(), NOW(), 12, 'AT',                          'Oesterreich',                           NULL, 1),
  -- Funktionstraeger; the office-holder export picks exactly these three
  (1301, NOW(), NOW(), 13, 'OBMANN',                      'Obmann',                                NULL, 1),
  (1302, NOW(), NOW(), 13, 'KASSIER',                     'Kassier',                               NULL, 2),
  (1303, NOW(), NOW(), 13, 'EHRENMITGLIED',               'Ehrenmitglied',                         NULL, 3),
  -- DatenBerechtigungsArt
  (1501, NOW(), NOW(), 15, 'LESEN',                       'Lesen',                                 NULL, 1),
  (1502, NOW(), NOW(), 15, 'LESEN_UND_SCHREIBEN',         'Lesen und Schreiben',                   NULL, 2),
  -- DatenBerechtigungsObjektTyp
  (1601, NOW(), NOW(), 16, 'Wettbewerb',                  'Wettbewerb',                            NULL, 1),
  (1602, NOW(), NOW(), 16, 'Mitglied',                    'Mitglied',                              NULL, 2),
  (1603, NOW(), NOW(), 16, 'Verein',                      'Verein',                                NULL, 3),
  -- VereinsDatenBerechtigungsAusdehnung
  (1701, NOW(), NOW(), 17, 'VEREIN',                      'Verein',                                NULL, 1),
  (1702, NOW(), NOW(), 17, 'LANDESVERBAND',               'Landesverband',                         NULL, 2),
  (1703, NOW(), NOW(), 17, 'DACHVERBAND',                 'Dachverband',                           NULL, 3),
  -- DatenBerechtigungsModus
  (1801, NOW(), NOW(), 18, 'KEINE',                       'Keine Pruefung',                        NULL, 1),
  (1802, NOW(), NOW(), 18, 'PRUEFEN',                     'Berechtigungen pruefen',                NULL, 2),
  -- QueryType: the groups first, then the types the statements report
  (1901, NOW(), NOW(), 19, 'ALL',                         'Alle',                                  NULL, 1),
  (1902, NOW(), NOW(), 19, 'READ',                        'Lesend',                                NULL, 2),
  (1903, NOW(), NOW(), 19, 'WRITE',                       'Schreibend',                            NULL, 3),
  (1904, NOW(), NOW(), 19, 'SELECT',                      'SELECT',                                NULL, 4),
  (1905, NOW(), NOW(), 19, 'INSERT',                      'INSERT',                                NULL, 5),
  (1906, NOW(), NOW(), 19, 'UPDATE',                      'UPDATE',                                NULL, 6),
  (1907, NOW(), NOW(), 19, 'DELETE',                      'DELETE',                                NULL, 7),
  (1908, NOW(), NOW(), 19, 'USER',                        'Benutzerkonten',                        NULL, 8),
  (1909, NOW(), NOW(), 19, 'GRANT',                       'GRANT',                                 NULL, 9),
  (1910, NOW(), NOW(), 19, 'ATTRIBUTEPATH',               'Attributpfad',                          NULL, 10),
  (1911, NOW(), NOW(), 19, 'MYSQLSETTINGS',               'MySQL-Einstellungen',                   NULL, 11);

-- Global settings: data permissions are not checked until an administrator switches them on
INSERT INTO GlobaleEinstellung (id, create_tist, mut_tist, name, codeValue, stringValue) VALUES
  (1, NOW(), NOW(), 'DatenBerechtigungsModus', 1801, NULL);

-- The server's own account; its password lives in the server, never in this table
INSERT INTO Benutzer (id, create_tist, mut_tist, benutzername, password, guiBenutzer, webBenutzer, mitglied) VALUES
  (1, NOW(), NOW(), 'root', NULL, TRUE, FALSE, NULL);

-- Event-log categories, exactly as the log calls spell them ("Permisssions" too)
INSERT INTO EventLogCategory (id, create_tist, mut_tist, name) VALUES
  ( 1, NOW(), NOW(), 'Dialog'),
  ( 2, NOW(), NOW(), 'ImportExport'),
  ( 3, NOW(), NOW(), 'Fehlermeldung'),
  ( 4, NOW(), NOW(), 'Wertung'),
  ( 5, NOW(), NOW(), 'Ergebnisse'),
  ( 6, NOW(), NOW(), 'Archive'),
  ( 7, NOW(), NOW(), 'Permissions'),
  ( 8, NOW(), NOW(), 'Permisssions'),
  ( 9, NOW(), NOW(), 'Benutzer'),
  (10, NOW(), NOW(), 'Keyboards'),
  (11, NOW(), NOW(), 'Bild'),
  (12, NOW(), NOW(), 'CommandLine'),
  (13, NOW(), NOW(), 'Wettbewerb'),
  (14, NOW(), NOW(), 'Codes'),
  (15, NOW(), NOW(), 'Log'),
  (16, NOW(), NOW(), 'Mitglied'),
  (17, NOW(), NOW(), 'Debug'),
  (18, NOW(), NOW(), 'Import'),
  (19, NOW(), NOW(), 'Session');

-- Event log: one catch-all rule (no category, no location) keeping level 7 and above
-- in the database and printing nothing
INSERT INTO EventLogSettings (id, create_tist, mut_tist, category, location, level, levelOperand, toStdOut, toDB) VALUES
  (1, NOW(), NOW(), NULL, NULL, 7, '>=', FALSE, TRUE);

-- Query log: one rule for every table (no entity) keeping the writing statements
-- (WRITE covers INSERT, UPDATE and DELETE) in the database and printing nothing
INSERT INTO QueryLogSettings (id, create_tist, mut_tist, queryType, entity, toStdOut, toDB) VALUES
  (1, NOW(), NOW(), 1903, NULL, FALSE, TRUE);

COMMIT;

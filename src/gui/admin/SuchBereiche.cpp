/*
 * Converts the typed bounds of a search form into typed criteria and builds the line that names a
 * session. pruefeSuchBereiche reads each bound's text from row textAttribut of the search model,
 * converts it with wandle and writes the result to row zielAttribut.
 */
#include "SuchBereiche.h"

#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "DialogSeam.h"
#include "Session.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

namespace {

// A null QVariant means the text does not convert. "12a" fails in both number kinds, and
// "3000000000" fails as Ganzzahl, being beyond 32 bits, but converts as Id.
QVariant wandle(const QString &text, SuchBereich::Art art)
{
    bool ok = false;
    switch (art) {
    case SuchBereich::Zeitstempel: {
        const QDateTime zeit = wandleInZeitstempel(text);
        return zeit.isValid() ? QVariant(zeit) : QVariant();
    }
    case SuchBereich::Ganzzahl: {
        const int zahl = text.toInt(&ok, 10);
        return ok ? QVariant(zahl) : QVariant();
    }
    case SuchBereich::Id: {
        const qlonglong zahl = text.toLongLong(&ok, 10);
        return ok ? QVariant(zahl) : QVariant();
    }
    }
    // Reached only for an art outside the enum.
    return QVariant();
}

} // namespace

bool pruefeSuchBereiche(QWidget *parent, DatabaseContext *ctx, const QString &logOrt, const char *kontext,
                        QAbstractItemModel *suchModell, const std::vector<SuchBereich> &bereiche)
{
    for (const SuchBereich &bereich : bereiche) {
        // The model keeps one attribute per row, in column 0.
        const QModelIndex ziel = suchModell->index(bereich.zielAttribut, 0);
        const QVariant eingabe = suchModell->data(suchModell->index(bereich.textAttribut, 0), Qt::EditRole);
        const QString text = eingabe.toString();
        // An emptied field clears the criterion, so a bound from an earlier search does not
        // linger.
        if (!eingabe.isValid() || text.isEmpty()) {
            suchModell->setData(ziel, QVariant(), Qt::EditRole);
            continue;
        }
        const QVariant wert = wandle(text, bereich.art);
        if (wert.isValid()) {
            suchModell->setData(ziel, wert, Qt::EditRole);
            continue;
        }
        ctx->log(QStringLiteral("Fehlermeldung"), logOrt, 7, QLatin1String(bereich.logText));
        QString meldung = QCoreApplication::translate(kontext, bereich.text);
        if (bereich.art == SuchBereich::Zeitstempel)
            meldung = meldung.arg(text) + zeitstempelFormatHinweis();
        DialogSeam::critical(parent, QCoreApplication::translate(kontext, bereich.titel), meldung);
        return false;
    }
    return true;
}

QString sessionZeile(const Session *session, const SessionZeilenTexte &texte)
{
    if (!session)
        return QString();
    // Each missing part is replaced by its own fallback. For example, a session with a user name
    // but no host and no start yields the name followed by ohneRechnername and ohneBeginn.
    return texte.benutzer + (session->hasBenutzername() ? session->getBenutzername() : texte.ohneBenutzername)
           + QStringLiteral(" auf Rechner ")
           + (session->hasHostname() ? session->getHostname() : texte.ohneRechnername) + QStringLiteral(" ab ")
           + (session->hasStart_tist() ? zeitstempelZuText(session->getStart_tist()) : texte.ohneBeginn);
}

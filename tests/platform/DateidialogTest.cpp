// The real open and save dialogs show every column of their detail view in full: name, size, type
// and date of each entry are readable without widening the dialog by hand.
#include "Benutzer.h"
#include "FensterTest.h"
#include "Plattform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// What keeps an entry of the dialog's detail view from being read in full, or nothing.
QStringList SpaltenBefunde(QDialog& d) {
    QTreeView* liste = d.findChild<QTreeView*>();
    if (!liste) return {"keine Detailansicht"};
    const int zeilen = liste->model()->rowCount(liste->rootIndex());
    // A folder has no size; type and date are there once the folder is read.
    bool gelesen = zeilen >= 3;
    for (int z = 0; gelesen && z < zeilen; ++z)
        for (int i = 2; i < 4; ++i)
            gelesen = gelesen && !liste->model()->index(z, i, liste->rootIndex()).data().toString().isEmpty();
    if (!gelesen) return {"Ordner nicht gelesen"};
    QStringList befunde;
    QHeaderView* kopf = liste->header();
    for (int i = 0; i < kopf->count(); ++i) {
        const QString spalte = liste->model()->headerData(i, Qt::Horizontal).toString();
        // The widest entry as the list's own delegate would draw it whole, or the heading.
        int noetig = kopf->sectionSizeHint(i);
        QStyleOptionViewItem art;
        art.initFrom(liste);
        art.font = liste->font();
        art.decorationSize = liste->iconSize();
        art.features = QStyleOptionViewItem::HasDisplay |
                       (i == 0 ? QStyleOptionViewItem::HasDecoration : QStyleOptionViewItem::None);
        for (int z = 0; z < zeilen; ++z) {
            const QModelIndex feld = liste->model()->index(z, i, liste->rootIndex());
            noetig = std::max(noetig, liste->itemDelegateForIndex(feld)->sizeHint(art, feld).width());
        }
        if (kopf->isSectionHidden(i) || kopf->sectionSize(i) < noetig)
            befunde << QString("%1: %2 px, nötig %3").arg(spalte).arg(kopf->sectionSize(i)).arg(noetig);
    }
    // Every column lies within the visible part of the list.
    if (kopf->length() > liste->viewport()->width())
        befunde << QString("Spalten %1 px, sichtbar %2").arg(kopf->length()).arg(liste->viewport()->width());
    return befunde;
}

class Dateidialog : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        ASSERT_TRUE(QtDeutschLaden());
        // A German user, and no column widths remembered from earlier dialogs on this machine.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QtProject.conf");
        // Entries of each kind: a data file, a larger file, a folder.
        Anlegen("kalodat.dat", 994);
        Anlegen("Aufgabe 3 Ebenen.dat", 1536 * 1024);
        QDir(ordner.path()).mkpath("Aufgaben");
    }
    void TearDown() override {
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QtProject.conf");
        QStandardPaths::setTestModeEnabled(false);
        QLocale::setDefault(QLocale::system());
        FensterTest::TearDown();
    }
    void Anlegen(const QString& name, qint64 groesse) {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(groesse));
    }

    // Shows the real dialog, waits until it has listed the folder and laid out its columns, reports
    // what keeps a column from being read and cancels it.
    QStringList Befunde(const std::function<std::optional<QString>()>& zeigen) {
        QStringList befunde;
        bool gesehen = false;
        std::function<void(int)> pruefen = [&](int versuche) {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            gesehen = true;
            befunde = SpaltenBefunde(*d);
            // The rows come first, their details and the column widths follow as the folder is read.
            if (!befunde.isEmpty() && versuche > 0) {
                QTimer::singleShot(20, [&, versuche] { pruefen(versuche - 1); });
                return;
            }
            d->reject();
        };
        QTimer::singleShot(0, [&] { pruefen(200); });
        setzeBenutzer(nullptr);
        const std::optional<QString> antwort = zeigen();
        setzeBenutzer(&nutzer);
        EXPECT_TRUE(gesehen);
        EXPECT_FALSE(antwort.has_value());
        return befunde;
    }
};

TEST_F(Dateidialog, OpenAndSaveDialogsShowEveryColumnInFullAtAnyFontSize) {
    const DateiAuswahl auswahl{"Daten laden", "Kalo-Daten (*.dat)", "kalodat.dat", ordner.path()};
    const QFont vorher = QApplication::font();
    // The program's font, and a larger one for a user who reads with a bigger font.
    for (double faktor : {1.0, 1.5}) {
        QFont schrift = vorher;
        if (vorher.pointSizeF() > 0) schrift.setPointSizeF(vorher.pointSizeF() * faktor);
        else schrift.setPixelSize(static_cast<int>(vorher.pixelSize() * faktor));
        QApplication::setFont(schrift);
        const QString fall = QString("Schrift × %1: ").arg(faktor);
        const QStringList oeffnen = Befunde([&] { return benutzer().dateiOeffnen(auswahl); });
        EXPECT_TRUE(oeffnen.isEmpty()) << (fall + oeffnen.join("\n")).toStdString();
        const QStringList speichern = Befunde([&] { return benutzer().dateiSpeichern(auswahl); });
        EXPECT_TRUE(speichern.isEmpty()) << (fall + speichern.join("\n")).toStdString();
    }
    QApplication::setFont(vorher);
}

}  // namespace

// Every label of every window shows its text on one line within its bounds in the bundled font, so
// that no label wraps or is cut. The windows are opened as the program opens them, from every menu
// item over a full store; the few that no menu item opens are created as their callers create them.
#include "Download.h"
#include "Ergebnisfenster.h"
#include "FensterTest.h"
#include "KernFenster.h"
#include "KleineFenster.h"
#include "LGSn.h"
#include "Menue.h"
#include "VollerBestand.h"
#include "Zustand.h"
#include "lageebene.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QSet>

#include <functional>

namespace {

class Beschriftungen : public FensterTest {
protected:
    void TearDown() override {
        Menue::entfernen();
        FensterTest::TearDown();
    }
};

// Every item of a menu tree, depth first.
void Punkte(const QList<QAction*>& aktionen, const std::function<void(QAction*)>& tun) {
    for (QAction* a : aktionen) {
        if (a->isSeparator()) continue;
        if (a->menu())
            Punkte(a->menu()->actions(), tun);
        else
            tun(a);
    }
}

// What keeps a label from showing its text on one line, or nothing.
QString Befund(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const int rand = l->margin();
    const QRect innen = l->contentsRect().marginsRemoved(QMargins(rand, rand, rand, rand));
    const QString text = l->text();
    if (text.contains('\n')) return "enthält einen Zeilenwechsel";
    const int breite = fm.horizontalAdvance(text);
    if (breite > innen.width()) return QString("braucht %1 px Breite, hat %2").arg(breite).arg(innen.width());
    if (fm.height() > innen.height()) return QString("braucht %1 px Höhe, hat %2").arg(fm.height()).arg(innen.height());
    return {};
}

TEST_F(Beschriftungen, EveryLabelOfEveryWindowFitsItsText) {
    VollenBestandFuellen(M());
    Menue& m = Menue::starten();
    m.datenSpeichern = [](const QString&) { return false; };
    m.datenLaden = [] {};
    m.show();
    // Every item that opens a window; the file commands, printing and the exit ask for a file or
    // an answer and open no window of their own.
    const QSet<QAction*> ohneFenster = {m.Laden, m.Speichern, m.drucken, m.Bildspeichern, m.Beenden};
    int geoeffnet = 0;
    Punkte(m.menuBar()->actions(), [&](QAction* a) {
        if (!a->isEnabled() || ohneFenster.contains(a)) return;
        a->trigger();
        ++geoeffnet;
    });
    EXPECT_GE(geoeffnet, 60);
    // The equation system with its whole grid, and the windows that no menu item opens.
    Fenster::instanz<LGSn>().Text[43]->setText("6");
    Fenster::instanz<loesungsvektor>().show();
    Fenster::instanz<invzeig>().show();
    Fenster::instanz<lageebene>().show();
    Fenster::instanz<downloading>().show();
    Fenster::instanz<fehlerdown>().show();
    Fenster::instanz<Fehler>().show();
    Fenster::instanz<zuviel>().show();
    Fenster::instanz<ladefehler>().show();

    QStringList fehler;
    int geprueft = 0;
    QSet<QString> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || (!qobject_cast<Fenster*>(w) && w != &m)) continue;
        fenster << w->objectName();
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || !l->isVisibleTo(w)) continue;
            const QString befund = Befund(l);
            ++geprueft;
            if (!befund.isEmpty()) fehler << w->objectName() + " \"" + l->text() + "\": " + befund;
        }
    }
    // The walk reached the windows: some seventy of them with some five hundred labels.
    EXPECT_GE(fenster.size(), 70);
    EXPECT_GE(geprueft, 450);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join("\n").toStdString();
    // The scripted user saw no message: each window opened as the program opens it.
    EXPECT_TRUE(nutzer.meldungen.empty());
}

}  // namespace

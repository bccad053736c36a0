/*
 * Checks the window base Fenster and its helpers: arithmetic warnings through the scripted user
 * nutzer, the Fehler and zuviel windows, Escape and the close box, plain labels and non-default
 * buttons, nested modal showing, and the click and selection rules of Liste. Fenster::instanz
 * returns the window of a type, and Fenster::vorhanden returns it or null once it is unloaded.
 * Tests that need the real modal wait switch the scripted user off with setzeBenutzer(nullptr) and
 * back on at the end.
 */
#include "Benutzer.h"
#include "Bruch.h"
#include "Fenster.h"
#include "FensterTest.h"
#include "Hooks.h"
#include "KernFenster.h"
#include "Zustand.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>

namespace {

class Probe : public Fenster {
public:
    Probe() : Fenster("Probe", "Probe", 3000, 2000) {
        // Markup in the text checks that labels show it as plain characters.
        Label1 = beschriftung("<b>A</b>  B", 0, 0, 2000, 300);
        Command1 = knopf("OK", 0, 600, 1200, 400);
    }
    QLabel* Label1;
    QPushButton* Command1;
};

using Plattform = FensterTest;

TEST_F(Plattform, ArithmeticErrorShowsOneBoxWithItsTextsAndButtons) {
    nutzer.meldung(Antwort::Weiter, "         Zahlen zu gross (>2147483648)", "Warnung : ein Fehler ist aufgetreten");
    // The denominators multiply to 2^32, beyond the 32-bit range. The second, equal overflow adds
    // no second box.
    BruchMal({1, 65536}, {1, 65536});
    BruchMal({1, 65536}, {1, 65536});
    ASSERT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(nutzer.meldungen[0].knoepfe, Knoepfe::AbbrechenWiederholenWeiter);
    EXPECT_EQ(nutzer.meldungen[0].symbol, Symbol::Keins);
    // Only one arithmetic error is counted, matching the single box.
    EXPECT_EQ(M().Rechenfehler, 1);
}

TEST_F(Plattform, FailedGgTShowsTheErrorWindowWithoutWaitingAndBeepsOnce) {
    // ggT returns 0 on this input and shows the error window.
    EXPECT_EQ(ggT(INT32_MIN, 3), 0);
    Fehler* f = Fenster::vorhanden<Fehler>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Fehler aufgetreten");
    EXPECT_EQ(f->Label1->text(), "ACHTUNG: es ist ein Rechenfehler aufgetreten !");
    // The error window shows without a modal wait.
    EXPECT_TRUE(nutzer.modaleFenster.isEmpty());
    EXPECT_EQ(nutzer.beeps, 1);
    f->Command1->click();
    EXPECT_FALSE(f->isVisible());
    // A second failure shows the window again but does not beep a second time.
    ggT(INT32_MIN, 5);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(nutzer.beeps, 1);
}

TEST_F(Plattform, TooManyObjectsWindowIsModalAndBeepsAtEveryShowing) {
    for (int mal = 1; mal <= 2; ++mal) {
        // Each showing is modal and beeps, so the beep count follows the loop count.
        Hooks().zuvielZeigen();
        zuviel* z = Fenster::vorhanden<zuviel>();
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->windowTitle(), "Zuviele Objekte (>100)");
        EXPECT_EQ(z->Label2->text(), "überschritten; löschen Sie vorher andere Objekte aus der");
        EXPECT_EQ(nutzer.beeps, mal);
        z->Command1->click();
        EXPECT_EQ(Fenster::vorhanden<zuviel>(), nullptr);
        // Carries out the pending deletion, so the next showing finds no old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"zuviel", "zuviel"}));
}

TEST_F(Plattform, TooManyObjectsWindowLeftByEscapeOrCloseBoxIsUnloadedAndBeepsAgain) {
    for (int weg = 0; weg < 2; ++weg) {
        Hooks().zuvielZeigen();
        zuviel* z = Fenster::vorhanden<zuviel>();
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(nutzer.beeps, weg + 1);
        if (weg == 0) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Escape on the first pass, the close box on the second; both unload the window.
            QApplication::sendEvent(z, &esc);
        } else {
            z->close();
        }
        EXPECT_FALSE(z->isVisible());
        EXPECT_EQ(Fenster::vorhanden<zuviel>(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Plattform, EscapeAndCloseBoxRunBack) {
    QWidget haupt;
    Fenster::setzeHauptfenster(&haupt);
    Probe& p = Fenster::instanz<Probe>();
    for (int weg = 0; weg < 2; ++weg) {
        // Puts the main window into the state it is in while a child window is open.
        haupt.setEnabled(false);
        haupt.hide();
        p.show();
        if (weg == 0) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&p, &esc);
        } else {
            p.close();
        }
        EXPECT_FALSE(p.isVisible());
        EXPECT_TRUE(haupt.isEnabled());
        EXPECT_TRUE(haupt.isVisible());
        EXPECT_EQ(Fenster::vorhanden<Probe>(), &p);  // hidden, not destroyed
    }
    Fenster::setzeHauptfenster(nullptr);
}

TEST_F(Plattform, LabelsArePlainTextAndButtonsNeverDefault) {
    Probe& p = Fenster::instanz<Probe>();
    EXPECT_EQ(p.Label1->textFormat(), Qt::PlainText);
    EXPECT_EQ(p.Label1->text(), "<b>A</b>  B");
    EXPECT_FALSE(p.Command1->autoDefault());
    EXPECT_FALSE(p.Command1->isDefault());
}

TEST_F(Plattform, UnexpectedMessageFailsTheTest) {
    Skript s;
    // A Skript with no scripted entries fails the test without aborting it on each unexpected
    // dialog.
    EXPECT_NONFATAL_FAILURE(s.meldung("Hallo", "Titel", Knoepfe::JaNein, Symbol::Frage), "unerwartete Meldung");
    EXPECT_NONFATAL_FAILURE(s.dateiSpeichern({"Speichern", "", "", ""}), "unerwarteter Dateidialog");
}

TEST_F(Plattform, RealModalShowNestsAndReturnsWhenHidden) {
    setzeBenutzer(nullptr);  // the real modal wait, driven by timers
    Probe& p = Fenster::instanz<Probe>();
    zuviel& z = Fenster::instanz<zuviel>();
    std::vector<std::string> ablauf;
    QTimer::singleShot(0, [&] {
        ablauf.push_back("innen");
        // A second window modal over the first, then the first again from inside.
        QTimer::singleShot(0, [&] { z.hide(); });
        z.modalZeigen();
        ablauf.push_back("zurueck aus zuviel");
        // After p is hidden and shown modally again inside its own wait, this timer ends the inner
        // wait. The outer one then also finds p hidden and returns.
        QTimer::singleShot(0, [&] { p.hide(); });
        p.hide();
        p.modalZeigen();
        ablauf.push_back("erneut gezeigt");
    });
    p.modalZeigen();
    ablauf.push_back("ende");
    // The order shows that each wait returns to the code that started it.
    EXPECT_EQ(ablauf, (std::vector<std::string>{"innen", "zurueck aus zuviel", "erneut gezeigt", "ende"}));
    setzeBenutzer(&nutzer);
}

}  // namespace

namespace {

class MitListe : public Fenster {
public:
    MitListe() : Fenster("MitListe", "Liste", 3000, 3000) { List1 = liste(0, 0, 2800, 2400); }
    Liste* List1;
};

TEST_F(Plattform, ListClickRunsOnUserAndCodeSelectionAndAgainOnTheSelectedRow) {
    MitListe& f = Fenster::instanz<MitListe>();
    f.show();
    std::vector<int> klicks;
    QObject::connect(f.List1, &Liste::klick, [&](int z) { klicks.push_back(z); });
    // Filling the list emits no klick.
    ListeFuellen(f.List1, {"a", "b", "c"});
    EXPECT_TRUE(klicks.empty());
    auto klickAuf = [&](int zeile) {
        QRect r = f.List1->visualItemRect(f.List1->item(zeile));
        QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    klickAuf(1);
    // A second click on the selected row emits klick again.
    klickAuf(1);
    // Selecting a row from code also emits klick.
    ZeileWaehlen(f.List1, 2);
    EXPECT_EQ(klicks, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(GewaehlteZeile(f.List1), 2);
    // Emptying the list emits nothing and leaves no selected row.
    ListeFuellen(f.List1, {});
    EXPECT_EQ(klicks.size(), 3u);
    EXPECT_EQ(GewaehlteZeile(f.List1), -1);

    // Gaining the focus makes a row current but selects nothing and runs no handler; a click on
    // that row then selects it, and the handler finds it selected.
    ListeFuellen(f.List1, {"a", "b"});
    f.activateWindow();
    f.List1->setFocus(Qt::TabFocusReason);
    // Gaining the focus emits no klick even after pending events are handled.
    EreignisseAbarbeiten();
    EXPECT_EQ(klicks.size(), 3u);
    // Added after the focus step; from here on, each handler call also checks that the row is
    // already selected.
    QObject::connect(f.List1, &Liste::klick, [&](int z) { EXPECT_EQ(GewaehlteZeile(f.List1), z); });
    klickAuf(0);
    EXPECT_EQ(klicks.back(), 0);
    EXPECT_EQ(klicks.size(), 4u);
}

TEST_F(Plattform, UnloadingEveryWindowAlsoDestroysThoseUnloadedBefore) {
    QPointer<MitListe> entladen = &Fenster::instanz<MitListe>();
    QPointer<Probe> offen = &Fenster::instanz<Probe>();
    // entladen only schedules deletion, so the window still exists until events are handled.
    entladen->entladen();
    ASSERT_FALSE(entladen.isNull()) << "an unloaded window goes with the event loop";
    // alleEntladen destroys the open window and the one unloaded before.
    Fenster::alleEntladen();
    EXPECT_TRUE(entladen.isNull());
    EXPECT_TRUE(offen.isNull());
    EXPECT_EQ(Fenster::vorhanden<Probe>(), nullptr);
}

TEST_F(Plattform, UserCannotEmptyTheSelectionButCodeCan) {
    MitListe& f = Fenster::instanz<MitListe>();
    f.show();
    f.activateWindow();
    ListeFuellen(f.List1, {"a", "b", "c"});
    std::vector<int> klicks;
    QObject::connect(f.List1, &Liste::klick, [&](int z) { klicks.push_back(z); });
    QWidget* flaeche = f.List1->viewport();
    const QPoint zeile1 = f.List1->visualItemRect(f.List1->item(1)).center();
    const QPoint unten(zeile1.x(), flaeche->height() - 5);
    ASSERT_FALSE(f.List1->indexAt(unten).isValid()) << "the list must be taller than its rows";

    struct Fall {
        const char* was;
        std::function<void()> tun;
    };
    const Fall faelle[] = {
        {"Strg+Klick auf die gewählte Zeile",
         [&] { QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ControlModifier, zeile1); }},
        {"Strg+Leertaste", [&] { QTest::keyClick(f.List1, Qt::Key_Space, Qt::ControlModifier); }},
        {"Klick unter die Zeilen", [&] { QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, unten); }},
        {"Strg+Klick unter die Zeilen",
         [&] { QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ControlModifier, unten); }},
    };
    for (const Fall& fall : faelle) {
        // Each case starts from row 1 selected by a plain click.
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, zeile1);
        ASSERT_EQ(GewaehlteZeile(f.List1), 1);
        klicks.clear();
        fall.tun();
        EXPECT_EQ(GewaehlteZeile(f.List1), 1) << fall.was;
        // The handler may run, but only for the row that is still selected.
        for (int z : klicks) EXPECT_EQ(z, 1) << fall.was;
    }

    // The user still chooses another row, with or without Ctrl.
    QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ControlModifier, f.List1->visualItemRect(f.List1->item(2)).center());
    EXPECT_EQ(GewaehlteZeile(f.List1), 2);
    // Code clears it.
    f.List1->clearSelection();
    // A code clear leaves no row selected, which no user action above did.
    EXPECT_EQ(GewaehlteZeile(f.List1), -1);
}

TEST_F(Plattform, ListClickHandlerFindsTheClickedRowSelected) {
    MitListe& f = Fenster::instanz<MitListe>();
    ListeFuellen(f.List1, {"a", "b", "c"});
    f.show();
    std::vector<int> gesehen;
    QObject::connect(f.List1, &Liste::klick, [&](int) { gesehen.push_back(GewaehlteZeile(f.List1)); });
    // Clicking the already selected row 0 again still finds it selected.
    for (int zeile : {2, 0, 0}) {
        QRect r = f.List1->visualItemRect(f.List1->item(zeile));
        QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    EXPECT_EQ(gesehen, (std::vector<int>{2, 0, 0}));
}

}  // namespace

// Every window that adds a sphere stores it only when both of its list rows can be written in
// 32-bit fractions; otherwise one "Zahlen zu gross" and nothing changes. A sphere from a data file
// whose expanded equation leaves 32 bits loads and is listed with its exact values.
#include "Dialogregeln.h"
#include "KugelEditor.h"
#include "KugelKonstruktionen.h"
#include "KugelTangenten.h"
#include "Kugelfixture.h"
#include "Listentexte.h"
#include "Zustand.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <random>

namespace {

const QString Fehlertitel = "Warnung : ein Fehler ist aufgetreten";
const QString ZuGross = "         Zahlen zu gross (>2147483648)";

// Whether every number a text writes, with the minus sign written before it, is a 32-bit integer.
// The digits of x1 and of ^2 and of a head such as K12 are no numbers.
bool ZahlenPassen(const QString& text) {
    static const QRegularExpression zahl("(?<![A-Za-z^0-9])-?[0-9]+");
    for (auto it = zahl.globalMatch(text); it.hasNext();) {
        bool ok = false;
        const qlonglong z = it.next().captured().toLongLong(&ok);
        if (!ok || z < INT32_MIN || z > INT32_MAX) return false;
    }
    return true;
}

bool GleicheKugel(const Kugel& a, const Kugel& b) {
    const Punkt &p = a.Mittelpunkt, &q = b.Mittelpunkt;
    return p.x1 == q.x1 && p.x2 == q.x2 && p.x3 == q.x3 && a.RadiusQuadrat == b.RadiusQuadrat;
}

class KugelListen : public Kugelfixture {
protected:
    // Runs f, which must show exactly `anzahl` overflow reports (scripted before it runs).
    void mitMeldungen(int anzahl, const std::function<void()>& f) {
        const std::size_t vorher = nutzer.meldungen.size();
        for (int i = 0; i < anzahl; ++i) nutzer.meldung(Antwort::OK, ZuGross, Fehlertitel);
        f();
        EXPECT_EQ(nutzer.meldungen.size(), vorher + anzahl);
        EXPECT_TRUE(nutzer.erledigt()) << nutzer.offen().toStdString();
    }

    // Whether the two list equations of k write only 32-bit numbers (read from the texts).
    static bool ZeilenPassen(const Kugel& k) {
        Modul& s = M();
        const Kugel arbeit = s.Kugeln[0];
        s.Kugeln[0] = k;
        const bool passt = ZahlenPassen(Q(KugelText("", 0))) && ZahlenPassen(Q(KugelAllgText("", 0)));
        s.Kugeln[0] = arbeit;
        return passt;
    }

    static void keinNullDurchNull(std::initializer_list<const QListWidget*> listen) {
        for (const QListWidget* l : listen)
            for (const QString& z : zeilen(l)) EXPECT_FALSE(z.contains("0/0")) << z.toStdString();
    }

    // One click on an add button that offers the sphere `soll`: when its list rows can be written
    // in 32-bit numbers it is stored without a report and the window's list shows it; otherwise one
    // report and the count, the store, Geaendert, DialogZustand and the button stay as they were.
    void hinzufuegenPruefen(QAbstractButton* knopf, const Kugel& soll, const QListWidget* liste) {
        Modul& s = M();
        const int anzahl = s.AnzKugeln;
        const auto geaendert = s.Geaendert;
        const auto zustand = s.DialogZustand;
        const Kugel letzte = s.Kugeln[anzahl + 1];
        const bool aktiv = knopf->isEnabled();
        const bool passt = ZeilenPassen(soll);
        mitMeldungen(passt ? 0 : 1, [&] { knopf->click(); });
        EXPECT_EQ(s.Rechenfehler, 0);
        if (passt) {
            ++gespeichert;
            ASSERT_EQ(s.AnzKugeln, anzahl + 1);
            EXPECT_TRUE(GleicheKugel(s.Kugeln[anzahl + 1], soll));
            EXPECT_EQ(zeilen(liste), ObjektZeilen(Objektart::Kugel, "K"));
            for (const QString& z : zeilen(liste)) EXPECT_TRUE(ZahlenPassen(z)) << z.toStdString();
        } else {
            ++abgelehnt;
            EXPECT_EQ(s.AnzKugeln, anzahl);
            EXPECT_TRUE(GleicheKugel(s.Kugeln[anzahl + 1], letzte));
            EXPECT_EQ(s.Geaendert, geaendert);
            EXPECT_EQ(s.DialogZustand, zustand);
            EXPECT_EQ(knopf->isEnabled(), aktiv);
        }
        keinNullDurchNull({liste});
    }

    // A coordinate as a user's data may hold it: integers, small fractions and the large
    // denominators of decimals with three places; small and large numerators, now and then one
    // near 2^30.
    Bruch zahl() {
        static const int nenner[] = {1, 2, 3, 4, 500, 1000, 1500, 3000, 46339};
        const int n = nenner[std::uniform_int_distribution<int>(0, 8)(zufall)];
        const int art = std::uniform_int_distribution<int>(0, 19)(zufall);
        int z = std::uniform_int_distribution<int>(-30000, 30000)(zufall);
        if (art < 10) z /= 1000;
        if (art == 19) z = (z < 0 ? -1 : 1) * ((1 << 30) + z);
        Bruch b{z, n};
        return Kuerzen(b);
    }
    Punkt punkt() { return P3(zahl(), zahl(), zahl()); }
    int klein() { return std::uniform_int_distribution<int>(1, 5)(zufall); }
    // p + (a, b, c), exact.
    static Punkt plus(const Punkt& p, int a, int b, int c) {
        return P3(BruchPlus(p.x1, B(a)), BruchPlus(p.x2, B(b)), BruchPlus(p.x3, B(c)));
    }
    static QString T(const Bruch& b) { return Q(BruchText(b)); }

    // Runs one case on each of 200 fresh stores; both outcomes must have been met often enough to
    // count.
    void jederFall(const std::function<void(int)>& fall) {
        for (int i = 0; i < 200 && !HasFatalFailure(); ++i) {
            NeuerZustand();
            fall(i);
        }
        EXPECT_GE(gespeichert, 40);
        EXPECT_GE(abgelehnt, 40);
    }

    std::mt19937 zufall{20261212};
    int gespeichert = 0, abgelehnt = 0;
};

// ---------------------------------------------------------------------------------------------
// The two spheres the lists used to show with "0/0"

TEST_F(KugelListen, CentreAndPointWindowRefusesASphereItsListsCannotShow) {
    kugelDazu(K(P3(1, 0, 0), B(4), "A"));
    const Punkt mitte = P3(B(5089, 500), B(17767, 1500), B(-11089, 1000));
    punktDazu(mitte);
    punktDazu(plus(mitte, 1, 0, 0));
    auto& w = oeffnen<KausMuP>(m->KausMP, "KausMuP");
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Text1->text(), "K: (x1 - 5089/500)^2 + (x2 - 17767/1500)^2 + (x3 + 11089/1000)^2 = 1");
    ASSERT_TRUE(w.Command2->isEnabled());

    for (int klick = 0; klick < 2; ++klick) {
        mitMeldungen(1, [&] { w.Command2->click(); });
        EXPECT_EQ(M().AnzKugeln, 1);
        EXPECT_EQ(M().Geaendert, 0);
        EXPECT_EQ(M().DialogZustand, 1);
        EXPECT_EQ(M().Rechenfehler, 0);
        EXPECT_TRUE(w.Command2->isEnabled());
        EXPECT_EQ(w.Text2->text(), "K");
        EXPECT_EQ(zeilen(w.List3), QStringList({"K1=A : (x1 - 1)^2 + x2^2 + x3^2 = 4", "      x1^2 + x2^2 + x3^2 - 2*x1 = 3"}));
        keinNullDurchNull({w.List1, w.List2, w.List3});
    }
}

TEST_F(KugelListen, CircleWindowRefusesTheSecondSphereAndStillAddsTheFirst) {
    punktDazu(P3(B(8), B(29, 3), B(-10)));
    ebeneDazu(P3(-2, -2, 1), B(-136, 3));
    auto& w = oeffnen<KausBur>(m->KBrad, "KausBur");
    w.Text1->setText("4");
    w.Text4->setText("44/3");
    klickAuf(w.List1, 0);
    klickAuf(w.List3, 0);
    ASSERT_EQ(M().DialogZustand, 3);
    EXPECT_EQ(w.Text6->text(), "K'2: (x1 - 5089/500)^2 + (x2 - 17767/1500)^2 + (x3 + 11089/1000)^2 = 44/3");

    // Its expanded equation's constant 44/3 - |M2|^2 = -3169683601/9000000 does not fit.
    mitMeldungen(1, [&] { w.Command3->click(); });
    EXPECT_EQ(M().AnzKugeln, 0);
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(M().DialogZustand, 3);
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_EQ(w.List2->count(), 0);

    mitMeldungen(0, [&] { w.Command1->click(); });
    ASSERT_EQ(M().AnzKugeln, 1);
    EXPECT_EQ(M().DialogZustand, 2);
    EXPECT_EQ(zeilen(w.List2), ObjektZeilen(Objektart::Kugel, "K"));
    EXPECT_EQ(w.List2->count(), 2);

    // Refused again, with the mark of sphere 2 kept.
    mitMeldungen(1, [&] { w.Command3->click(); });
    EXPECT_EQ(M().AnzKugeln, 1);
    EXPECT_EQ(M().DialogZustand, 2);
    EXPECT_TRUE(w.Command3->isEnabled());
    keinNullDurchNull({w.List1, w.List3, w.List2});
}

TEST_F(KugelListen, EditorRefusesACentreWhoseDoubleLeaves32BitsThoughItsBoxesFit) {
    // -2*m1 = -2147483648/46339 fits the editor's box and the constant fits, but the lists write
    // 2*m1 = 2147483648/46339.
    const Kugel alt = K(P3(1, 2, 3), B(4), "A");
    kugelDazu(alt);
    auto& w = oeffnen<kubearbeiten>(m->AnzeigenK, "kubearbeiten");
    klickAuf(w.List1, 0);
    w.Text4->setText("");
    tippen({w.Text1, w.Text2, w.Text3}, {"1073741824/46339", "0", "0"});
    mitMeldungen(1, [&] { w.Text4->setText("536916098"); });
    EXPECT_EQ(w.Text11->text(), "-2147483648/46339");
    hinzufuegenPruefen(w.Command3, K(P3(B(1073741824, 46339), B(0), B(0)), B(536916098)), w.List1);
    EXPECT_EQ(abgelehnt, 1);

    // "Ändern" of the selected sphere refuses it the same way.
    klickAuf(w.List1, 0);
    w.Text4->setText("");
    tippen({w.Text1, w.Text2, w.Text3}, {"1073741824/46339", "0", "0"});
    mitMeldungen(1, [&] { w.Text4->setText("536916098"); });
    mitMeldungen(1, [&] { w.Command5->click(); });
    EXPECT_EQ(M().AnzKugeln, 1);
    EXPECT_TRUE(GleicheKugel(M().Kugeln[1], alt));
    EXPECT_EQ(M().Geaendert, 0);
    keinNullDurchNull({w.List1});
}

// ---------------------------------------------------------------------------------------------
// Every window that adds a sphere, on random centres with large denominators

TEST_F(KugelListen, CentreAndPointWindowStoresOnlySpheresItsListsCanShow) {
    jederFall([&](int) {
        const Punkt mitte = punkt();
        punktDazu(mitte);
        punktDazu(plus(mitte, klein(), 0, -klein()));
        auto& w = oeffnen<KausMuP>(m->KausMP, "KausMuP");
        mitMeldungen(0, [&] {
            klickAuf(w.List1, 0);
            klickAuf(w.List2, 1);
        });
        hinzufuegenPruefen(w.Command2, M().Kugeln[0], w.List3);
    });
}

TEST_F(KugelListen, FourPointWindowStoresOnlySpheresItsListsCanShow) {
    jederFall([&](int) {
        // Four points at distance a from the centre, not in one plane.
        const Punkt mitte = punkt();
        const int a = klein();
        for (const Punkt& p : {plus(mitte, a, 0, 0), plus(mitte, -a, 0, 0), plus(mitte, 0, a, 0), plus(mitte, 0, 0, a)})
            punktDazu(p);
        auto& w = oeffnen<Kaus4Pu>(m->Kaus4P, "Kaus4Pu");
        mitMeldungen(0, [&] {
            klickAuf(w.List1, 0);
            klickAuf(w.List2, 1);
            klickAuf(w.List3, 2);
            klickAuf(w.List4, 3);
        });
        ASSERT_TRUE(GleicheKugel(M().Kugeln[0], K(mitte, B(a * a))));
        hinzufuegenPruefen(w.Command2, M().Kugeln[0], w.List5);
    });
}

TEST_F(KugelListen, CircleWindowStoresOnlySpheresItsListsCanShow) {
    jederFall([&](int fall) {
        // The plane x3 = m3 through the circle's centre; r'^2 = 1 and r^2 = 1 + s^2 put the two
        // centres at m -+ (0, 0, s).
        const Punkt mitte = punkt();
        const int s = klein();
        punktDazu(mitte);
        ebeneDazu(P3(0, 0, 1), mitte.x3);
        auto& w = oeffnen<KausBur>(m->KBrad, "KausBur");
        mitMeldungen(0, [&] {
            w.Text1->setText("1");
            w.Text4->setText(QString::number(1 + s * s));
            klickAuf(w.List1, 0);
            klickAuf(w.List3, 0);
        });
        const Kugel eins = K(plus(mitte, 0, 0, s), B(1 + s * s)), zwei = K(plus(mitte, 0, 0, -s), B(1 + s * s));
        // Sphere 2 first now and then, so that each is tried while both marks are set.
        if (fall % 2 == 0) {
            hinzufuegenPruefen(w.Command1, eins, w.List2);
            hinzufuegenPruefen(w.Command3, zwei, w.List2);
        } else {
            hinzufuegenPruefen(w.Command3, zwei, w.List2);
            hinzufuegenPruefen(w.Command1, eins, w.List2);
        }
    });
}

TEST_F(KugelListen, CentreAndTangentPlaneWindowStoresOnlySpheresItsListsCanShow) {
    jederFall([&](int) {
        const Punkt mitte = punkt();
        const int abstand = klein();
        punktDazu(mitte);
        ebeneDazu(P3(0, 0, 1), BruchPlus(mitte.x3, B(abstand)));
        auto& w = oeffnen<KausMuTE>(m->KausMuT, "KausMuTE");
        mitMeldungen(0, [&] {
            klickAuf(w.List1, 0);
            klickAuf(w.List2, 0);
        });
        ASSERT_TRUE(GleicheKugel(M().Kugeln[0], K(mitte, B(abstand * abstand))));
        hinzufuegenPruefen(w.Command2, M().Kugeln[0], w.List3);
    });
}

TEST_F(KugelListen, EditorAddsAndChangesOnlySpheresItsListsCanShow) {
    jederFall([&](int fall) {
        const bool aendern = fall % 2 == 1;
        if (aendern) kugelDazu(K(P3(1, 2, 3), B(4), "A"));
        auto& w = oeffnen<kubearbeiten>(m->AnzeigenK, "kubearbeiten");
        if (aendern) {
            klickAuf(w.List1, 0);
            w.Text4->setText("");  // no sphere while the centre is typed
        }
        const Kugel soll = K(punkt(), B(klein()));
        const Punkt& c = soll.Mittelpunkt;
        tippen({w.Text1, w.Text2, w.Text3}, {"", "", ""});
        w.Text1->setText(T(c.x1));
        w.Text2->setText(T(c.x2));
        w.Text3->setText(T(c.x3));
        // The preview reports what the add will refuse.
        mitMeldungen(ZeilenPassen(soll) ? 0 : 1, [&] { w.Text4->setText(T(soll.RadiusQuadrat)); });
        if (!aendern) {
            hinzufuegenPruefen(w.Command3, soll, w.List1);
            return;
        }
        const bool passt = ZeilenPassen(soll);
        mitMeldungen(passt ? 0 : 1, [&] { w.Command5->click(); });
        EXPECT_EQ(M().AnzKugeln, 1);
        EXPECT_EQ(M().Geaendert, passt ? 1 : 0);
        EXPECT_TRUE(GleicheKugel(M().Kugeln[1], passt ? soll : K(P3(1, 2, 3), B(4))));
        keinNullDurchNull({w.List1});
        ++(passt ? gespeichert : abgelehnt);
    });
}

// ---------------------------------------------------------------------------------------------
// A sphere from a data file

TEST_F(KugelListen, LoadedSphereWhoseExpandedEquationLeaves32BitsIsListedExactly) {
    // Centre (5089/500 | 17767/1500 | -11089/1000) and r^2 = 44/3 fit the file; the constant of the
    // expanded equation, 44/3 - |M|^2 = -3169683601/9000000, does not fit 32 bits.
    const QString datei = ordner.path() + "/weit.dat";
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const char* z : {"Dies ist ein Kalostern Datenfeld", "2", " 0 ", " 0 ", " 0 ", " 2 ", " 0 ", " 0 ", " 0 ",
                              "W", " 5089 ", " 500 ", " 17767 ", " 1500 ", "-11089 ", " 1000 ", " 44 ", " 3 ",
                              "A", " 1 ", " 1 ", " 0 ", " 1 ", " 0 ", " 1 ", " 4 ", " 1 ", "Punkte zeichnen",
                              "Geraden zeichnen"})
            f.write(QByteArray(z) + "\r\n");
    }
    nutzer.datei(datei);
    m->Laden->trigger();
    ASSERT_EQ(M().AnzKugeln, 2);
    EXPECT_TRUE(nutzer.meldungen.empty());

    const QStringList soll = {
        "K1=W : (x1 - 5089/500)^2 + (x2 - 17767/1500)^2 + (x3 + 11089/1000)^2 = 44/3",
        "      x1^2 + x2^2 + x3^2 - 5089/250*x1 - 17767/750*x2 + 11089/500*x3 = -3169683601/9000000",
        "K2=A : (x1 - 1)^2 + x2^2 + x3^2 = 4",
        "      x1^2 + x2^2 + x3^2 - 2*x1 = 3",
    };
    auto& editor = oeffnen<kubearbeiten>(m->AnzeigenK, "kubearbeiten");
    EXPECT_EQ(zeilen(editor.List1), soll);
    auto& konstruktion = oeffnen<KausMuP>(m->KausMP, "KausMuP");
    EXPECT_EQ(zeilen(konstruktion.List3), soll);
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(M().Rechenfehler, 0);
}

}  // namespace

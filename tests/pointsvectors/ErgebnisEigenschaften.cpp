// The exact results of the point and vector windows, driven through their lists and boxes, against
// an independent rational reference: whenever the shown result fits it is shown without a report;
// whenever it does not, exactly one report and no result.
#include "ExaktReferenz.h"
#include "PunktKonstruktionen.h"
#include "Unabhaengigkeit.h"
#include "VektorRechnungenFixture.h"
#include "Vektorvielfache.h"

#include "Hooks.h"

#include <rapidcheck/gtest.h>

namespace {

using namespace referenz;

class ExakteErgebnisse : public VektorRechnungen {
protected:
    int meldungen = 0;
    // Reports are counted instead of answered.
    void zaehlen() {
        meldungen = 0;
        Hooks().rechenfehlerMelden = [this](const std::string&, const std::string&) { ++meldungen; };
    }
    static QStringList erwartet(const RV& r) { return {Q(text(r[0])), Q(text(r[1])), Q(text(r[2]))}; }
    static QString Q(const std::string& s) { return QString::fromStdString(s); }
    // The result boxes after the last step (one box for a single value), or empty boxes and one
    // report when the result does not fit.
    void pruefen(const RV& ref, const QStringList& kaesten) const { pruefen(passt(ref), erwartet(ref), kaesten); }
    void pruefen(const R& ref, const QString& kasten) const { pruefen(passt(ref), {Q(text(ref))}, {kasten}); }
    void pruefen(bool passend, const QStringList& ergebnis, const QStringList& kaesten) const {
        RC_CLASSIFY(!passend, "does not fit");
        if (passend) {
            RC_ASSERT(meldungen == 0);
            RC_ASSERT(kaesten == ergebnis);
        } else {
            RC_ASSERT(meldungen == 1);
            RC_ASSERT(kaesten == QStringList(ergebnis.size(), QString()));
        }
    }
};

RC_GTEST_FIXTURE_PROP(ExakteErgebnisse, MidpointAndPointMirror, ()) {
    const Punkt P = *punkt(), Q = *punkt();
    punkte({P, Q});
    zaehlen();
    mittePQ& m = oeffnen<mittePQ>(this->m->MPQ);
    klickAuf(m.List1, 0);
    klickAuf(m.List2, 1);
    pruefen(mal(R(1, 2), plus(Ref(P), Ref(Q))), texte({m.Text1, m.Text2, m.Text3}));

    zaehlen();
    SpiegelnPP& s = oeffnen<SpiegelnPP>(this->m->Punktspiegeln);
    klickAuf(s.List1, 0);
    klickAuf(s.List2, 1);
    pruefen(minus(mal(R(2), Ref(Q)), Ref(P)), texte({s.Text7, s.Text8, s.Text9}));
}

RC_GTEST_FIXTURE_PROP(ExakteErgebnisse, LinearCombination, ()) {
    const Vektor u = *punkt(), v = *punkt(), w = *punkt();
    const Bruch a = *bruch(), b = *bruch(), c = *bruch();
    vektoren({u, v, w});
    LinK& l = oeffnen<LinK>(this->m->LK);
    zaehlen();
    klickAuf(l.List1, 0);
    klickAuf(l.List2, 1);
    klickAuf(l.List3, 2);
    l.Text1->setText(Q(BruchText(a)));
    l.Text2->setText(Q(BruchText(b)));
    // Only the last step is judged: the boxes are emptied first, so that a refused result leaves them empty.
    for (QLineEdit* t : {l.Text4, l.Text5, l.Text6}) t->setText("");
    meldungen = 0;
    l.Text3->setText(Q(BruchText(c)));
    const RV ref = plus(plus(mal(Ref(a), Ref(u)), mal(Ref(b), Ref(v))), mal(Ref(c), Ref(w)));
    pruefen(ref, texte({l.Text4, l.Text5, l.Text6}));
}

RC_GTEST_FIXTURE_PROP(ExakteErgebnisse, DeterminantOfThreeVectors, ()) {
    const Vektor u = *punkt(), v = *punkt(), w = *punkt();
    vektoren({u, v, w});
    unabhuvw& d = oeffnen<unabhuvw>(this->m->Linuvw);
    zaehlen();
    klickAuf(d.List1, 0);
    klickAuf(d.List2, 1);
    klickAuf(d.List3, 2);
    pruefen(dot(Ref(u), kreuz(Ref(v), Ref(w))), d.Text1->text());
}

RC_GTEST_FIXTURE_PROP(ExakteErgebnisse, PairDependenceNeedsNoReport, ()) {
    const Vektor u = *punkt();
    // About every other pair parallel.
    const RV vielfaches = mal(Ref(*bruch()), Ref(u));
    const bool parallel = *rc::gen::arbitrary<bool>() && passt(vielfaches);
    const Vektor v = parallel ? Vektor{alsBruch(vielfaches[0]), alsBruch(vielfaches[1]), alsBruch(vielfaches[2]), {}}
                              : *punkt();
    vektoren({u, v});
    unabhuv& d = oeffnen<unabhuv>(this->m->Linuv);
    zaehlen();
    klickAuf(d.List1, 0);
    klickAuf(d.List2, 1);
    RC_ASSERT(meldungen == 0);
    RC_ASSERT(d.Label1->text() == (null(kreuz(Ref(u), Ref(v))) ? "u,v linear abhängig" : "u,v linear unabhängig"));
}

}  // namespace

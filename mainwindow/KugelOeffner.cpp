#include "KugelOeffner.h"

#include "KugelEditor.h"
#include "Menue.h"
#include "Oeffnen.h"

void AnzeigenKOeffnen() {
    kubearbeiten& w = Fenster::instanz<kubearbeiten>();
    Oeffnung(w)
        // Only the presets count, not the previews of the boxes half reset on the way.
        .schritt([&w] { w.VorschauAussetzen(true); })
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .text(w.Text4, "")
        .text(w.Text5, "M")
        .text(w.Text6, "")
        .text(w.Text7, "")
        .text(w.Text8, "15")
        .text(w.Text9, "1")
        .text(w.Text11, "")
        .text(w.Text12, "")
        .text(w.Text13, "")
        .text(w.Text14, "")
        .text(w.Text15, "K")
        .haken(w.Check1, true)
        .haken(w.Check2, false)
        .haken(w.Check3, false)
        .haken(w.Check4, false)
        .haken(w.Check5, true)
        .liste(w.List1, ObjektZeilen(Objektart::Kugel, "K"))
        .liste(w.List2, ObjektZeilen(Objektart::Punkt, "M"))
        .beschriftung(w.Label19, "(schwarz)")
        .beschriftung(w.Label20, "")
        .beschriftung(w.Label12, "")
        .schritt([&w] { w.VorschauAussetzen(false); })
        .dialogZustandNull()
        .zeigen();
}

void KugelOeffnerVerbinden(Menue& m) {
    QObject::connect(m.AnzeigenK, &QAction::triggered, &m, [] { AnzeigenKOeffnen(); });
}

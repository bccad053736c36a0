// The openers of the windows that join spheres and planes through a touching point, and of the
// position of two spheres.
#include "KugelTangenten.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "Verbindungen.h"

namespace {

// Points are listed under "M", planes under "T" and spheres under "K". The new sphere's box gets
// "K" and Text3 gets "B". Command2 and Command3 are disabled in one step before the prompt is set.
void KausMuTOeffnen() {
    KausMuTE& w = Fenster::instanz<KausMuTE>();
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Punkt, "M"))
        .liste(w.List2, ObjektZeilen(Objektart::Ebene, "T"))
        .liste(w.List3, ObjektZeilen(Objektart::Kugel, "K"))
        .text(w.Text1, "K")
        .text(w.Text2, "")
        .text(w.Text3, "B")
        .text(w.Text4, "")
        .text(w.Text5, "")
        .text(w.Text6, "")
        .schritt([&w] {
            w.Command3->setEnabled(false);
            w.Command2->setEnabled(false);
        })
        .beschriftung(w.Label3, "bitte Mittelpunkt und Tangentialebene auswählen")
        .beschriftung(w.Label13, "")
        .beschriftung(w.Label14, "")
        .dialogZustandNull()
        .zeigen();
}

// The lists are filled in the order List2, List3, List1. The tangent plane's box gets "T", and
// only Command1 starts disabled.
void TangEOeffnen() {
    TangEb& w = Fenster::instanz<TangEb>();
    Oeffnung(w)
        .liste(w.List2, ObjektZeilen(Objektart::Punkt, "B"))
        .liste(w.List3, ObjektZeilen(Objektart::Ebene, "E"))
        .liste(w.List1, ObjektZeilen(Objektart::Kugel, "K"))
        .beschriftung(w.Label3, "bitte Kugel und Berührpunkt auswählen")
        .text(w.Text1, "T")
        .text(w.Text2, "")
        .schritt([&w] { w.Command1->setEnabled(false); })
        .dialogZustandNull()
        .zeigen();
}

// Both sphere lists carry the same "K" entries, so any sphere can be picked on either side. Text2
// gets "M'" for the circle's centre and Text7 gets "S". Command2 and Command3 start disabled.
void LKKOeffnen() {
    lageKK& w = Fenster::instanz<lageKK>();
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Kugel, "K"))
        .liste(w.List2, ObjektZeilen(Objektart::Kugel, "K"))
        .liste(w.List3, ObjektZeilen(Objektart::Punkt, "P"))
        .liste(w.List4, ObjektZeilen(Objektart::Ebene, "E"))
        .text(w.Text1, "")
        .text(w.Text2, "M'")
        .text(w.Text3, "")
        .text(w.Text4, "")
        .text(w.Text5, "")
        .text(w.Text6, "")
        .text(w.Text7, "S")
        .beschriftung(w.Label5, "")
        .beschriftung(w.Label6, "Schnittkreismittelpunkt :")
        .beschriftung(w.Label8, "Schnittkreisradius r'  :")
        .beschriftung(w.Label10, "")
        .beschriftung(w.Label3, "bitte Kugel 1  und Kugel 2  auswählen")
        .schritt([&w] {
            w.Command2->setEnabled(false);
            w.Command3->setEnabled(false);
        })
        .dialogZustandNull()
        .zeigen();
}

}  // namespace

// All three items go through Menue::verbinde.
void KugelTangentenVerbinden(Menue& m) {
    m.verbinde(m.KausMuT, [] { KausMuTOeffnen(); });
    m.verbinde(m.TangE, [] { TangEOeffnen(); });
    m.verbinde(m.LKK, [] { LKKOeffnen(); });
}

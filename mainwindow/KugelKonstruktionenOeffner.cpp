/*
 * Opens the three sphere-construction windows and ties them to their menu items: centre and point,
 * four points, and cross-section circle with radius. Each opener takes its window from
 * Fenster::instanz. It then fills the point, sphere or plane lists with the current objects under
 * a letter prefix and presets the name boxes and prompts in one Oeffnung chain. Finally it
 * disables the action buttons, zeroes the dialog state and shows the window.
 */
#include "KugelKonstruktionen.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "Verbindungen.h"

namespace {

// The disabling is handed to schritt, so it takes its place in the chain's order after the boxes
// set before it.
void Aus(Oeffnung& o, QPushButton* knopf) {
    o.schritt([knopf] { knopf->setEnabled(false); });
}

// The prefix is the letter the points are listed under: "M" for the centre list, "P" for the
// sphere point, and "A" to "D" for the four points.
QStringList Punktzeilen(const char* prefix) { return ObjektZeilen(Objektart::Punkt, prefix); }
QStringList Kugelzeilen() { return ObjektZeilen(Objektart::Kugel, "K"); }

void KausMPOeffnen() {
    KausMuP& w = Fenster::instanz<KausMuP>();
    Oeffnung o(w);
    o.liste(w.List1, Punktzeilen("M"))
        .liste(w.List2, Punktzeilen("P"))
        .liste(w.List3, Kugelzeilen())
        .text(w.Text2, "K")
        .text(w.Text1, "")
        .beschriftung(w.Label3, "bitte Mitelpunkt M auswählen")
        .beschriftung(w.Label4, "bitte Punkt P auswählen")
        .beschriftung(w.Label7, "");
    // Command2 starts disabled and comes after the text presets in the chain.
    Aus(o, w.Command2);
    o.dialogZustandNull().zeigen();
}

void Kaus4POeffnen() {
    Kaus4Pu& w = Fenster::instanz<Kaus4Pu>();
    Oeffnung o(w);
    o.liste(w.List1, Punktzeilen("A"))
        .liste(w.List2, Punktzeilen("B"))
        .liste(w.List3, Punktzeilen("C"))
        .liste(w.List4, Punktzeilen("D"))
        .liste(w.List5, Kugelzeilen())
        .beschriftung(w.Label5, "bitte 4 Punkte auswählen")
        .text(w.Text1, "")
        .text(w.Text2, "K");
    Aus(o, w.Command2);
    o.dialogZustandNull().zeigen();
}

void KBradOeffnen() {
    KausBur& w = Fenster::instanz<KausBur>();
    Oeffnung o(w);
    o.liste(w.List1, Punktzeilen("M'"))
        .liste(w.List2, Kugelzeilen())
        .liste(w.List3, ObjektZeilen(Objektart::Ebene, "E"));
    // The four prompts are set once; emptying an input box that held text runs the computation,
    // and the prompts it writes then stand.
    const std::pair<QLabel*, const char*> prompts[] = {
        {w.Label5, "bitte Schnittkreisradius r'^2 eingeben"},
        {w.Label8, "bitte Schnittkreisebene E auswählen"},
        {w.Label10, "bitte Kugelradius r^2 eingeben"},
        {w.Label11, "bitte Schnittkreismittelpunkt M' auswählen"},
    };
    // The label pointer and a QString copy of the text are captured by value. The step therefore
    // never refers to the local prompts array.
    for (const auto& prompt : prompts)
        o.schritt([label = prompt.first, t = QString(prompt.second)] { label->setText(t); });
    // The name boxes Text2 and Text5 get "K'1" and "K'2"; the other four are emptied.
    o.text(w.Text1, "").text(w.Text2, "K'1").text(w.Text3, "").text(w.Text4, "").text(w.Text5, "K'2").text(w.Text6, "");
    // Both Command1 and Command3 start disabled.
    Aus(o, w.Command1);
    Aus(o, w.Command3);
    o.dialogZustandNull().zeigen();
}

}  // namespace

// Each item opens its window through Menue::verbinde, which also enters the item in the window's
// set of connected items.
void KugelKonstruktionenVerbinden(Menue& m) {
    m.verbinde(m.KausMP, [] { KausMPOeffnen(); });
    m.verbinde(m.Kaus4P, [] { Kaus4POeffnen(); });
    m.verbinde(m.KBrad, [] { KBradOeffnen(); });
}

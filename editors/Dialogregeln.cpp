/*
 * Carries out the shared dialog rules on the one state M(). Appends parse the boxes (Eingelesen),
 * test the record and then pass through Speichern, which stores it, writes the name back and
 * refills the lists. DialogZustand 1 marks a result waiting in slot 0, and the plane and sphere
 * appends clear it after a store. The file-level vectors unvereinfacht1/2 hold the unsimplified
 * result for the "vereinfachen" box between UnvereinfachtMerken and VereinfachenAnwenden.
 */
#include "Dialogregeln.h"

#include "Exakt.h"
#include "Geometrie.h"
#include "Listentexte.h"
#include "Parser.h"
#include "Runden.h"
#include "Zahltext.h"
#include "Zeichnen.h"

#include <cmath>

// The qualified call skips virtual dispatch, so an override of zurueck() can call this without
// recursing.
void ZurueckZumMenue(Fenster& dialog) {
    // The base class's "back", also for dialogs that add their own steps to zurueck().
    dialog.Fenster::zurueck();
}

void BildNeuZeichnen() {
    if (Hauptbild()) NeuZeichnen();
}

// The constructor and the destructor both reset the flag, so one handler's error never leaks into
// the next.
Rechenprotokoll::Rechenprotokoll() { M().Rechenfehler = 0; }
Rechenprotokoll::~Rechenprotokoll() { M().Rechenfehler = 0; }
// Only the value 1 counts as a reported error.
bool Rechenprotokoll::abbrechen() const { return M().Rechenfehler == 1; }

Punkt PunktAusKaesten(const Kaesten3& k) {
    Punkt p;
    p.x1 = BruchAusText(S(k.x1->text()));
    p.x2 = BruchAusText(S(k.x2->text()));
    p.x3 = BruchAusText(S(k.x3->text()));
    return p;
}

// The && tests stop at the first invalid field, so the numerator is read only from a valid
// fraction.
bool KugelDefiniert(const Kugel& k) {
    return Gueltig(k.Mittelpunkt) && Gueltig(k.RadiusQuadrat) && k.RadiusQuadrat.Zaehler >= 0;
}

bool EbeneDefiniert(const Ebene& e) {
    return Gueltig(e.Normalenvektor) && !IstNullvektor(e.Normalenvektor) && Gueltig(e.Aufpunkt);
}

// Only numerators are looked at; a caller that needs a valid vector tests Gueltig as well, as
// EbeneDefiniert does.
bool IstNullvektor(const Vektor& v) { return v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0; }

void KaestenSchreiben(const Kaesten3& k, const Punkt& p) {
    k.x1->setText(Q(BruchText(p.x1)));
    k.x2->setText(Q(BruchText(p.x2)));
    k.x3->setText(Q(BruchText(p.x3)));
}

void KaestenLeeren(std::initializer_list<QLineEdit*> kaesten) {
    for (QLineEdit* k : kaesten) k->setText(QString());
}

namespace {

// Whether all three boxes are empty.
bool AlleLeer(const Kaesten3& k) { return k.x1->text().isEmpty() && k.x2->text().isEmpty() && k.x3->text().isEmpty(); }

void Zeigen(QLabel* status, const QString& text) {
    if (status) status->setText(text);
}

// The tests before the store and the store itself; `hinzufuegen` stores the record with the name
// and returns whether it did.
template <typename Hinzufuegen>
int Speichern(const Anhaengen& a, std::uint8_t& anzahl, Hinzufuegen hinzufuegen) {
    // The lambda receives the name by reference, and the store may rewrite it under the kind's
    // name rule before it is written back.
    std::string name = a.name ? S(a.name->text()) : std::string();
    if (!hinzufuegen(name)) return 0;
    if (a.name) a.name->setText(Q(name));
    if (a.listenFuellen) a.listenFuellen();
    // The count after the store is the new object's number, since objects are numbered 1 to the
    // count. For example, with 3 points stored a successful append returns 4.
    return anzahl;
}

// Parses the boxes and refuses an unparsable one; true when the record may go on.
bool Eingelesen(const Kaesten3& kaesten, const Anhaengen& a, Punkt& p) {
    // A result whose boxes are all empty is refused before the status label is touched.
    if (a.ergebnis && AlleLeer(kaesten)) return false;
    p = PunktAusKaesten(kaesten);
    // The label is emptied only after the empty test, so a silent refusal keeps the old status.
    if (a.statusLeeren) Zeigen(a.status, QString());
    if (!Gueltig(p)) {
        Zeigen(a.status, a.falsch);
        return false;
    }
    return true;
}

int GeradeSpeichern(const Gerade& g, const Anhaengen& a) {
    // A zero direction is refused here for both GeradeAnhaengen overloads, before any store.
    if (IstNullvektor(g.Richtung)) {
        Zeigen(a.status, GeradeNichtDefiniert);
        return 0;
    }
    return Speichern(a, M().AnzGeraden, [&](std::string& name) { return GeradeHinzufuegen(g, name); });
}

template <typename T>
bool Aendern(Speicher<T>& speicher, int anzahl, int k, const T& rec, QLineEdit* name, bool klein) {
    if (k < 1 || k > anzahl) return false;
    // NameGross is applied first and NameKlein is applied on top of it for vectors and lines.
    std::string n = name ? NameGross(S(name->text())) : std::string();
    if (klein) n = NameKlein(n);
    // Copying into `neu` before the write works even when `rec` is the record in slot k itself.
    T neu = rec;
    neu.Name = n;
    speicher[k] = std::move(neu);
    M().Geaendert = 1;
    if (name) name->setText(Q(n));
    return true;
}

// There is one pair for all dialogs, so each construction must call UnvereinfachtMerken before the
// box is used.
Vektor unvereinfacht1, unvereinfacht2;

}  // namespace

int PunktAnhaengen(const Kaesten3& kaesten, const Anhaengen& a) {
    // Rechenfehler starts at 0 here and is 0 again on every return.
    Rechenprotokoll r;
    Punkt p;
    if (!Eingelesen(kaesten, a, p)) return 0;
    return Speichern(a, M().AnzPunkte, [&](std::string& name) { return PunktHinzufuegen(p, name); });
}

int VektorAnhaengen(const Kaesten3& kaesten, const Anhaengen& a) {
    Rechenprotokoll r;
    Vektor v;
    if (!Eingelesen(kaesten, a, v)) return 0;
    return Speichern(a, M().AnzVektoren, [&](std::string& name) { return VektorHinzufuegen(v, name); });
}

int GeradeAnhaengen(const Kaesten3& aufpunkt, const Kaesten3& richtung, const Anhaengen& a) {
    Rechenprotokoll r;
    Gerade g;
    // A line result counts as missing only when all six boxes are empty.
    if (a.ergebnis && AlleLeer(aufpunkt) && AlleLeer(richtung)) return 0;
    g.Aufpunkt = PunktAusKaesten(aufpunkt);
    g.Richtung = PunktAusKaesten(richtung);
    if (a.statusLeeren) Zeigen(a.status, QString());
    if (!Gueltig(g.Aufpunkt) || !Gueltig(g.Richtung)) {
        Zeigen(a.status, a.falsch);
        return 0;
    }
    return GeradeSpeichern(g, a);
}

// The record is taken as given: no parsing, no Gueltig test and no protocol of its own.
int GeradeAnhaengen(const Gerade& g, const Anhaengen& a) {
    if (a.statusLeeren) Zeigen(a.status, QString());
    return GeradeSpeichern(g, a);
}

int EbeneAnhaengen(const Anhaengen& a) {
    Modul& m = M();
    // Any value other than 1 is forced to 0.
    if (m.DialogZustand != 1) {
        m.DialogZustand = 0;
        return 0;
    }
    const int n = Speichern(a, m.AnzEbenen, [&](std::string& name) { return EbeneHinzufuegen(m.Ebenen[0], name); });
    // A refused store leaves DialogZustand at 1, so the result stays ready.
    if (n > 0) m.DialogZustand = 0;
    return n;
}

int KugelAnhaengen(const Kugel& k, const Anhaengen& a, bool nurBereit) {
    Modul& m = M();
    if (nurBereit && m.DialogZustand != 1) {
        m.DialogZustand = 0;
        return 0;
    }
    // This check comes after the DialogZustand test, so a refused sphere leaves DialogZustand
    // unchanged.
    if (!KugelPruefen(k)) return 0;
    const int n = Speichern(a, m.AnzKugeln, [&](std::string& name) { return KugelHinzufuegen(k, name); });
    if (n > 0 && nurBereit) m.DialogZustand = 0;
    return n;
}

bool KugelPruefen(const Kugel& k) {
    // The protocol is created only on the failing path, so Rechenfehler is 0 before the report and
    // 0 again on return.
    if (KugelGleichungenPassen(k)) return true;
    Rechenprotokoll r;
    // A field that is no fraction is reported as PunkteGueltig does; otherwise a value overflows.
    if (PunkteGueltig({&k.Mittelpunkt}, {k.RadiusQuadrat})) Melde(FehlerArt::Ueberlauf);
    return false;
}

bool PunktAendern(int k, const Punkt& p, QLineEdit* name) { return Aendern(M().Punkte, M().AnzPunkte, k, p, name, false); }
bool VektorAendern(int k, const Vektor& v, QLineEdit* name) {
    return Aendern(M().Vektoren, M().AnzVektoren, k, v, name, true);
}
bool GeradeAendern(int k, const Gerade& g, QLineEdit* name) {
    return Aendern(M().Geraden, M().AnzGeraden, k, g, name, true);
}
bool EbeneAendern(int k, const Ebene& e, QLineEdit* name) { return Aendern(M().Ebenen, M().AnzEbenen, k, e, name, false); }
bool KugelAendern(int k, const Kugel& s, QLineEdit* name) { return Aendern(M().Kugeln, M().AnzKugeln, k, s, name, false); }

void ErgebnisBereit() { M().DialogZustand = 1; }
void ErgebnisVerwerfen() { M().DialogZustand = 0; }
bool ErgebnisWartet() { return M().DialogZustand == 1; }

namespace {
int Anzahl(Objektart art) {
    const Modul& m = M();
    switch (art) {
        case Objektart::Punkt: return m.AnzPunkte;
        case Objektart::Vektor: return m.AnzVektoren;
        case Objektart::Gerade: return m.AnzGeraden;
        case Objektart::Ebene: return m.AnzEbenen;
        case Objektart::Kugel: return m.AnzKugeln;
    }
    // This is reached only by a value outside the five enumerators.
    return 0;
}
bool ZweiZeilen(Objektart art) { return art == Objektart::Ebene || art == Objektart::Kugel; }
}  // namespace

int ObjektNummerAusZeile(const QListWidget* liste, Objektart art) {
    const int zeile = GewaehlteZeile(liste);
    // Planes and spheres take two rows each, so their rows map to numbers through ObjektAusZeile2.
    const int k = ZweiZeilen(art) ? ObjektAusZeile2(zeile) : ObjektAusZeile1(zeile);
    // A row past the last object, such as a trailing hint row, yields 0.
    return k <= Anzahl(art) ? k : 0;
}

QStringList ObjektZeilen(Objektart art, const std::string& prefix) {
    QStringList zeilen;
    const int n = Anzahl(art);
    // Rows are added in object order so that row indices line up with ObjektAusZeile1/2.
    for (int i = 1; i <= n; ++i) {
        switch (art) {
            case Objektart::Punkt: zeilen << Q(PunktText(prefix, i)); break;
            case Objektart::Vektor: zeilen << Q(VektorText(prefix, i)); break;
            case Objektart::Gerade: zeilen << Q(GeradeText(prefix, i)); break;
            case Objektart::Ebene: zeilen << Q(EbeneKoordText(prefix, i)) << Q(EbeneParamText(prefix, i)); break;
            case Objektart::Kugel: zeilen << Q(KugelText(prefix, i)) << Q(KugelFolgezeile(prefix, i)); break;
        }
    }
    return zeilen;
}

void ObjektlisteFuellen(QListWidget* liste, Objektart art, const std::string& prefix) {
    ListeFuellen(liste, ObjektZeilen(art, prefix));
}

void ObjektlisteNeu(QListWidget* liste, Objektart art, const std::string& prefix) {
    ObjektlisteFuellen(liste, art, prefix);
    EreignisseAbarbeiten();
}

Schnittwinkel SchnittwinkelBerechnen(const Vektor& p, const Vektor& q) {
    if (!Gueltig(p) || !Gueltig(q)) return {Schnittwinkel::NichtDefiniert, 0};
    // Whether there is an angle, and whether it is a right one, is decided on the exact values;
    // only its size comes from doubles.
    const ExVektor xp = Ex(p), xq = Ex(q);
    // The exact test decides on a zero vector even when its doubles would be too small to show it.
    if (IstNull(xp) || IstNull(xq)) return {Schnittwinkel::NichtDefiniert, 0};
    if (sgn(ExSkalarprodukt(xp, xq)) == 0) return {Schnittwinkel::Rechtwinklig, 90};
    const double p1 = Gleitwert(p.x1), p2 = Gleitwert(p.x2), p3 = Gleitwert(p.x3);
    const double q1 = Gleitwert(q.x1), q2 = Gleitwert(q.x2), q3 = Gleitwert(q.x3);
    const double s = p1 * q1 + p2 * q2 + p3 * q3;
    const double L = std::sqrt(p1 * p1 + p2 * p2 + p3 * p3) * std::sqrt(q1 * q1 + q2 * q2 + q3 * q3);
    // This catches vectors that are exactly non-zero but whose doubles underflow to a zero length.
    if (L == 0) return {Schnittwinkel::NichtDefiniert, 0};
    const double c = s / L;
    if (c == 0) return {Schnittwinkel::Grad, 90};  // not perpendicular, but too near for doubles
    const double pi = 4 * std::atan(1.0);
    // atan(sqrt(1-c²)/c) lies in (-90,90), and fabs absorbs a slightly negative 1-c² from
    // rounding. For c = -0.5 it gives -60, then +180 gives 120, then 180-120 gives 60.
    double a = std::atan(std::sqrt(std::fabs(1 - c * c)) / c) * 180 / pi;
    if (a < 0) a = a + 180;
    if (a > 90) a = 180 - a;
    return {Schnittwinkel::Grad, a};
}

QString GradText(double grad, const QString& vorText) { return vorText + ZahlText(StellenRunden(grad, 3)) + " °"; }

QString SchnittwinkelText(const Vektor& p, const Vektor& q, const QString& vorText) {
    const Schnittwinkel w = SchnittwinkelBerechnen(p, q);
    switch (w.art) {
        case Schnittwinkel::NichtDefiniert: return "nicht definiert";
        case Schnittwinkel::Rechtwinklig: return "90 °";
        case Schnittwinkel::Grad: break;
    }
    return GradText(w.grad, vorText);
}

Vektor& Unvereinfacht1() { return unvereinfacht1; }
Vektor& Unvereinfacht2() { return unvereinfacht2; }

void UnvereinfachtMerken(const Vektor& erster, const Vektor* zweiter) {
    unvereinfacht1 = erster;
    // With no second vector, the kept unvereinfacht2 stays as it was.
    if (zweiter) unvereinfacht2 = *zweiter;
}

bool VereinfachenAnwenden(const QCheckBox* kasten, Vektor* erster, Vektor* zweiter) {
    if (!kasten->isChecked()) {
        if (erster) *erster = unvereinfacht1;
        if (zweiter) *zweiter = unvereinfacht2;
        return true;
    }
    // Each vector is simplified on a copy, so an error leaves that vector as it was. A first
    // vector already replaced stays replaced when the second one fails.
    for (Vektor* v : {erster, zweiter}) {
        if (!v) continue;
        Vektor w = *v;
        VektorGanzzahlig(w);
        if (M().Rechenfehler == 1) return false;
        *v = w;
    }
    return true;
}

void VereinfachenKlick(const QCheckBox* kasten, Vektor* erster, Vektor* zweiter, const std::function<void()>& anzeigen,
                       const std::function<void()>& nichtDefiniert) {
    if (!ErgebnisWartet()) {
        if (nichtDefiniert) nichtDefiniert();
        return;
    }
    // This protocol catches an arithmetic error from VektorGanzzahlig and resets Rechenfehler
    // afterwards.
    Rechenprotokoll r;
    if (!VereinfachenAnwenden(kasten, erster, zweiter)) return;
    if (anzeigen) anzeigen();
}

void ErgebnisKaestenPruefen(const Kaesten3& k, QLabel* status) {
    // Unlike Zeigen, this writes to the label directly, so `status` must not be nullptr.
    status->setText(Gueltig(PunktAusKaesten(k)) ? QString() : FalscheKoordinaten);
}

void ErgebnisKaestenVerbinden(const Kaesten3& k, QLabel* status) {
    for (QLineEdit* kasten : {k.x1, k.x2, k.x3})
        QObject::connect(kasten, &QLineEdit::textChanged, status, [k, status] { ErgebnisKaestenPruefen(k, status); });
}

/*
 * Builds and runs the main window: a fixed surface with a toolbar, a picture field and a status
 * label, plus ten menus. Some menu items are wired here; the dialog groups wire the rest through
 * their own Verbinden functions. starten creates the window held in a file-scope pointer,
 * registers it with Fenster and installs the redraw and load-error hooks. It then runs FormLoad,
 * which resets the shared Modul counts and flags and draws the coordinate system. The destructor
 * undoes those registrations, and closing asks about saving unless programmBeenden has already set
 * beendet_.
 */
#include "Menue.h"

#include "Benutzer.h"
#include "BildOeffnen.h"
#include "Bildfeld.h"
#include "Datendatei.h"
#include "EbenenOeffner.h"
#include "EditorOeffner.h"
#include "Fenster.h"
#include "Hooks.h"
#include "KleineFenster.h"
#include "KugelOeffner.h"
#include "LgsOeffner.h"
#include "Verbindungen.h"
#include "Plattform.h"
#include "Symbole.h"
#include "Zeichnen.h"
#include "Zustand.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QThread>

namespace {

// The current main window, created by starten and deleted by entfernen. The destructor sets it
// back to null when it still points at the window being destroyed.
Menue* hauptfenster = nullptr;

// schluessel serves as the button's object name, its icon key and the key that Toolbar1ButtonClick
// maps to a menu item.
struct Knopf {
    const char* schluessel;
    const char* text;
    const char* tipp;
};

// The order here is the toolbar's order from left to right.
constexpr Knopf Knoepfe1[] = {
    {"neu", "Neu", "Alles löschen"},
    {"punkt", "Punkt", "Punkt bearbeiten"},
    {"gerade", "Gerade", "Gerade bearbeiten"},
    {"ebene", "Ebene", "Ebene bearbeiten"},
    {"kugel", "Kugel", "Kugel bearbeiten"},
    {"vektor", "Vektor", "Vektor bearbeiten"},
    {"lgs", "LGS", "Lineares Gleichungssystem"},
    {"spe", "Save", "Speichern"},
};

// The name is set on both the submenu and the action that opens it, so either object can be found
// by the same name.
QMenu* Untermenue(QMenu* ueber, const char* name, const QString& text) {
    QMenu* m = ueber->addMenu(text);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* Punkt_(QMenu* menue, const char* name, const QString& text, bool aktiv = true) {
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    a->setEnabled(aktiv);
    return a;
}

// Passed as aktiv to Punkt_. Six items are created greyed out this way.
constexpr bool Grau = false;

}  // namespace

Menue& Menue::starten() {
    // Any earlier window is deleted first, so a second call never leaves two main windows alive.
    entfernen();
    hauptfenster = new Menue();
    Fenster::setzeHauptfenster(hauptfenster);
    // Both hooks are in place before FormLoad runs.
    Hooks().neuZeichnen = [] { NeuZeichnen(); };
    // Load failures reach the ladefehler window's melden, which picks the caption and text for the
    // kind of failure.
    LadefehlerZeigen = [](Ladefehlerart art) { Fenster::instanz<ladefehler>().melden(art); };
    hauptfenster->FormLoad();
    return *hauptfenster;
}

Menue* Menue::aktuell() { return hauptfenster; }

void Menue::entfernen() {
    delete hauptfenster;
    hauptfenster = nullptr;
}

// The Laden and Speichern items call through these members rather than calling DatenLaden and
// DatenSpeichern directly.
Menue::Menue() : datenSpeichern(&DatenSpeichern), datenLaden(&DatenLaden) {
    setObjectName("Menue");
    setWindowTitle("Kalo.exe ");
    setWindowIcon(FensterSymbol());

    auto* flaeche = new QWidget(this);
    // Sizes on the 458 by 508 surface: the toolbar takes the top 54. The 421-square picture sits
    // at (16, 56) and ends at 477. The label sits at y 488 and ends at 505.
    flaeche->setFixedSize(458, 508);
    setCentralWidget(flaeche);

    Toolbar1 = new QToolBar(flaeche);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setGeometry(0, 0, 458, 54);
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);

    Picture1 = new Bildfeld(421, 421, 2, flaeche);
    Picture1->setObjectName("Picture1");
    Picture1->move(16, 56);

    Label1 = new QLabel(flaeche);
    Label1->setObjectName("Label1");
    BeschriftungEinrichten(Label1);
    Label1->setGeometry(80, 488, 321, 17);

    menuesAnlegen();
    toolbarAnlegen();
    // Fixes the window to the size its contents ask for, so it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The opener is moved into the slot, and each connected item is entered in verbunden.
void Menue::verbinde(QAction* punkt, std::function<void()> oeffner) {
    connect(punkt, &QAction::triggered, this, [oeffner = std::move(oeffner)] { oeffner(); });
    verbunden.insert(punkt);
}

// The window pointer, the Fenster main window and the main picture are each cleared only while
// they still point at this window or its picture, so a newer window's registrations survive. The
// two hooks are set to null in every case.
Menue::~Menue() {
    if (hauptfenster == this) hauptfenster = nullptr;
    if (Fenster::hauptfenster() == this) Fenster::setzeHauptfenster(nullptr);
    if (Hauptbild() == Picture1) setzeHauptbild(nullptr, nullptr);
    Hooks().neuZeichnen = nullptr;
    LadefehlerZeigen = nullptr;
}

void Menue::menuesAnlegen() {
    QMenuBar* leiste = menuBar();
    // All ten menus fit the narrow window in one row.
    leiste->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 3px; margin: 0px; }");
    // Top-level menus name only the menu, not its action, unlike Untermenue.
    auto menue = [&](const char* name, const QString& text) {
        QMenu* m = leiste->addMenu(text);
        m->setObjectName(name);
        return m;
    };

    datei = menue("datei", "Datei");
    neu = Punkt_(datei, "neu", "Neu");
    Laden = Punkt_(datei, "Laden", "Daten laden");
    Speichern = Punkt_(datei, "Speichern", "Daten speichern");
    drucken = Punkt_(datei, "drucken", "Drucken");
    Bildspeichern = Punkt_(datei, "Bildspeichern", "Bild speichern");
    Beenden = Punkt_(datei, "Beenden", "Beenden");

    PunktMenue = menue("Punkt", "Punkt");
    AnzeigenP = Punkt_(PunktMenue, "AnzeigenP", "Bearbeiten");
    XPv = Punkt_(PunktMenue, "XPv", "X=P+v");
    MPQ = Punkt_(PunktMenue, "MPQ", "Mitte von P und  Q");
    Punktspiegeln = Punkt_(PunktMenue, "Punktspiegeln", "Spiegeln an Punkt");
    Geradenspiegelung = Punkt_(PunktMenue, "Geradenspiegelung", "Spiegeln an Gerade");
    spiegelEP = Punkt_(PunktMenue, "spiegelEP", "Spiegeln an Ebene");

    GeradeMenue = menue("Gerade", "Gerade");
    AnzeigenG = Punkt_(GeradeMenue, "AnzeigenG", "Bearbeiten");
    HerstellenG = Untermenue(GeradeMenue, "HerstellenG", "Herstellen");
    g2P = Punkt_(HerstellenG, "g2P", "aus 2 Punkten");
    gPV = Punkt_(HerstellenG, "gPV", "aus Punkt und Vektor");
    gPph = Punkt_(HerstellenG, "gPph", "h durch P parallel zu g");
    hPparalE = Punkt_(HerstellenG, "hPparalE", "h durch P parallel zu E", Grau);
    gPsE = Punkt_(HerstellenG, "gPsE", "g durch P senkrecht zu E");
    gspiegelE = Punkt_(GeradeMenue, "gspiegelE", "Spiegeln an E");
    gdurchkoordE = Punkt_(GeradeMenue, "gdurchkoordE", "Durchstoßpunkte");

    EbeneMenue = menue("Ebene", "Ebene");
    AnzeigenE = Punkt_(EbeneMenue, "AnzeigenE", "Bearbeiten");
    HerstellenE = Untermenue(EbeneMenue, "HerstellenE", "Herstellen");
    E3P = Punkt_(HerstellenE, "E3P", "aus 3 Punkten");
    EP2RV = Punkt_(HerstellenE, "EP2RV", "aus Punkt und 2 Richtungsvektoren");
    EPNV = Punkt_(HerstellenE, "EPNV", "aus Punkt und Normalenvektor");
    Egh = Punkt_(HerstellenE, "Egh", "aus den Geraden g und h");
    EausPing = Punkt_(HerstellenE, "EausPing", "durch Punkt P und Gerade g");
    EPsg = Punkt_(HerstellenE, "EPsg", "durch Punkt P senkrecht zu Gerade g");
    EPparF = Punkt_(HerstellenE, "EPparF", "durch Punkt P parallel zu Ebene E");
    EAbstd = Punkt_(HerstellenE, "EAbstd", "parallel zu Ebene E mit Abstand d", Grau);
    EspiegelnE = Punkt_(EbeneMenue, "EspiegelnE", "Spiegeln an E");
    Espur = Punkt_(EbeneMenue, "Espur", "Spurpunkt(e) und Spurgerade(n)");
    TangE = Punkt_(EbeneMenue, "TangE", "Tangentialebene im Punkt B");
    TankparE = Punkt_(EbeneMenue, "TankparE", "Tangentialebenen parallel zu Ebene", Grau);
    Polare = Punkt_(EbeneMenue, "Polare", "Polarebene zum Punkt P", Grau);

    KugelMenue = menue("Kugel", "Kugel");
    AnzeigenK = Punkt_(KugelMenue, "AnzeigenK", "Bearbeiten");
    HerstellenK = Untermenue(KugelMenue, "HerstellenK", "Herstellen");
    KausMP = Punkt_(HerstellenK, "KausMP", "aus Mittelpunkt und Kugelpunkt");
    KausMuT = Punkt_(HerstellenK, "KausMuT", "aus Mittelpunkt und Tangentialebene");
    Kaus4P = Punkt_(HerstellenK, "Kaus4P", "aus vier Kugelpunkten  A B C D");
    KBrad = Punkt_(HerstellenK, "KBrad", "aus Schnittkreis k und Radius r");
    KspiegelnE = Punkt_(KugelMenue, "KspiegelnE", "Spiegeln an E", Grau);

    VektorMenue = menue("Vektor", "Vektor");
    AnzeigenV = Punkt_(VektorMenue, "AnzeigenV", "Bearbeiten");
    HerstellenV = Untermenue(VektorMenue, "HerstellenV", "Herstellen");
    VPQ = Punkt_(HerstellenV, "VPQ", "aus P und Q");
    vuv = Punkt_(HerstellenV, "vuv", "senkrecht zu u und v");
    Lula = Untermenue(VektorMenue, "Lula", "Lineare Unabhängigkeit");
    Linuv = Punkt_(Lula, "Linuv", "von 2 Vektoren u,v");
    Linuvw = Punkt_(Lula, "Linuvw", "von 3 Vektoren u,v,w");
    skalarpr = Punkt_(VektorMenue, "skalarpr", "Skalarprodukt", Grau);
    VF = Punkt_(VektorMenue, "VF", "Vervielfachen");
    LK = Punkt_(VektorMenue, "LK", "Linearkombination");
    venorm = Punkt_(VektorMenue, "venorm", "Einheitsvektor (normieren)");
    Vlaenge = Punkt_(VektorMenue, "Vlänge", "Länge");

    Winkel = menue("Winkel", "Winkel");
    WVV = Punkt_(Winkel, "WVV", "Vektor-Vektor");
    WPAQ = Punkt_(Winkel, "WPAQ", "Winkel (PAQ)");

    Lage = menue("Lage", "Lage/Schnitt");
    PP = Punkt_(Lage, "PP", "Punkt-Punkt");
    LPG = Punkt_(Lage, "LPG", "Punkt-Gerade");
    LPE = Punkt_(Lage, "LPE", "Punkt-Ebene");
    LPK = Punkt_(Lage, "LPK", "Punkt-Kugel");
    LGG = Punkt_(Lage, "LGG", "Gerade-Gerade");
    LGE = Punkt_(Lage, "LGE", "Gerade-Ebene");
    LGK = Punkt_(Lage, "LGK", "Gerade-Kugel");
    LEE = Punkt_(Lage, "LEE", "Ebene-Ebene");
    LEK = Punkt_(Lage, "LEK", "Ebene-Kugel");
    LKK = Punkt_(Lage, "LKK", "Kugel-Kugel");

    bild = menue("bild", "Bild");
    Zeichnen = Untermenue(bild, "Zeichnen", "Einzeichnen");
    ZP = Punkt_(Zeichnen, "ZP", "Punkte");
    ZG = Punkt_(Zeichnen, "ZG", "Geraden");
    gPQ = Punkt_(Zeichnen, "gPQ", "Gerade (PQ)");
    sPQ = Punkt_(Zeichnen, "sPQ", "Strecke [PQ]");
    Einheiten = Punkt_(bild, "Einheiten", "Zeichenbereich ändern");
    Bildloeschen = Punkt_(bild, "Bildlöschen", "Bild löschen");

    Extras = menue("Extras", "Extras");
    LGS = Punkt_(Extras, "LGS", "Lineares Gleichungssystem (LGS)");
    Dreieck = Punkt_(Extras, "Dreieck", "Dreieck ABC");
    pruefeparallelo = Punkt_(Extras, "prüfeparallelo", "Viereck ABCD");
    Vpyr = Punkt_(Extras, "Vpyr", "Pyramide  ABC S  : Volumen");
    Vpyr4 = Punkt_(Extras, "Vpyr4", "Pyramide  ABCD S  : Volumen");
    KVol = Punkt_(Extras, "KVol", "Kugel : Volumen");
    Update = Punkt_(Extras, "update", "Download (update)");
    infodats = Punkt_(Extras, "infodats", "Info");

    // The commands of this window; the dialogs' openers are connected by their own modules.
    connect(neu, &QAction::triggered, this, [] { Fenster::instanz<neues>().modalZeigen(); });
    connect(Laden, &QAction::triggered, this, [this] { datenLaden(); });
    // The Speichern item passes TitelDatenSpeichern as the caption; the save before quitting
    // passes TitelSpeichernBeenden.
    connect(Speichern, &QAction::triggered, this, [this] { datenSpeichern(TitelDatenSpeichern); });
    connect(LGS, &QAction::triggered, this, [] { LGSOeffnen(); });
    BildbefehleVerbinden(*this);
    EditorOeffnerVerbinden(*this);
    // AnzeigenE is connected directly here, so, like AnzeigenK, it is not entered in verbunden.
    connect(AnzeigenE, &QAction::triggered, this, [] { AnzeigenEOeffnen(); });
    KugelOeffnerVerbinden(*this);
    // The construction, position and measuring dialogs, one group each.
    GeradenKonstruktionenVerbinden(*this);
    LageDialogeVerbinden(*this);
    EbenenKonstruktionenVerbinden(*this);
    SpiegelungenVerbinden(*this);
    SpurpunkteVerbinden(*this);
    PunktKonstruktionenVerbinden(*this);
    VektorRechnungenVerbinden(*this);
    FigurenVerbinden(*this);
    KugelLageVerbinden(*this);
    KugelTangentenVerbinden(*this);
    KugelKonstruktionenVerbinden(*this);
    UpdateVerbinden(*this);
    // The result of BeendenFragen is dropped. If the save was refused, the program simply goes on.
    connect(Beenden, &QAction::triggered, this, [this] { BeendenFragen(); });
    connect(infodats, &QAction::triggered, this, [] { Fenster::instanz<info>().modalZeigen(); });
}

void Menue::toolbarAnlegen() {
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(24, 24));
    // Each button shows its text under its icon. Its key is copied into a QString captured by
    // value, so a click passes the key to Toolbar1ButtonClick.
    for (const Knopf& k : Knoepfe1) {
        auto* b = new QToolButton(Toolbar1);
        b->setObjectName(k.schluessel);
        b->setText(k.text);
        b->setToolTip(k.tipp);
        b->setIcon(ToolbarSymbol(k.schluessel));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        const QString schluessel = k.schluessel;
        connect(b, &QToolButton::clicked, this, [this, schluessel] { Toolbar1ButtonClick(schluessel); });
        Toolbar1->addWidget(b);
    }
}

// Searches only the direct children of Toolbar1, where toolbarAnlegen put the buttons. An unknown
// key gives a null pointer.
QToolButton* Menue::Toolbarknopf(const QString& schluessel) const {
    return Toolbar1->findChild<QToolButton*>(schluessel, Qt::FindDirectChildrenOnly);
}

// Triggers the menu item for the key, so toolbar and menu run the same handlers. For example,
// "lgs" triggers LGS and opens LGSOeffnen, and "spe" triggers Speichern with TitelDatenSpeichern.
// An unknown key does nothing.
void Menue::Toolbar1ButtonClick(const QString& schluessel) {
    const std::pair<const char*, QAction*> befehle[] = {
        {"neu", neu},       {"punkt", AnzeigenP}, {"gerade", AnzeigenG}, {"ebene", AnzeigenE},
        {"kugel", AnzeigenK}, {"vektor", AnzeigenV}, {"lgs", LGS},       {"spe", Speichern},
    };
    // The keys in befehle are distinct, so at most one item fires without needing a break.
    for (const auto& [s, a] : befehle)
        if (schluessel == s) a->trigger();
}

void Menue::FormLoad() {
    Hilfedatei = Programmordner() + "/hilfe.chm";

    Modul& m = M();
    m.AnzPunkte = m.AnzGeraden = m.AnzEbenen = m.AnzKugeln = m.AnzVektoren = 0;
    m.AnzStreckenPQ = m.AnzGeradenPQ = 0;
    m.Geaendert = 0;
    // All dialog and drawing modes start at 0, and the unit starts at 2.
    m.DialogZustand = m.DialogModus = m.AllesZeichnenModus = 0;
    m.Rechenfehler = 0;
    m.Einheit = 2;

    // The blank background, made once; a folder that cannot take it leaves the picture to clear itself.
    const QString leer = Programmordner() + "/leer.img";
    // If the file opens, it already exists and nothing is drawn. Otherwise every pixel from 0 to
    // 420 in both directions, 421 by 421 in all, is set to 0xFFFFFFFFu and the picture is saved
    // under that name.
    QFile probe(leer);
    if (!probe.open(QIODevice::ReadOnly)) {
        for (int x = 0; x <= 420; ++x)
            for (int y = 0; y <= 420; ++y) Picture1->SetPixel(x, y, 0xFFFFFFFFu);
        Picture1->Speichern(leer);
    }
    probe.close();

    // The arrays are indexed from 1 to MaxObjekte inclusive; index 0 is not touched here.
    for (int i = 1; i <= MaxObjekte; ++i) {
        m.PunktZeichnenFlag[i] = Falsch;
        m.GeradeZeichnenFlag[i] = Falsch;
        m.StreckenPQ[i].Gewaehlt = Falsch;
        m.GeradenPQ[i].Gewaehlt = Falsch;
    }

    // Picture1 and Label1 are registered as the main picture before the coordinate system is drawn
    // and pending events are processed. The destructor drops this registration only while it still
    // points at Picture1.
    setzeHauptbild(Picture1, Label1);
    KoordinatensystemZeichnen();
    EreignisseAbarbeiten();
}

// Answering Ja when the save fails returns false and keeps the program and its data. Nein, or Ja
// with a successful save, ends the program and returns true.
bool Menue::BeendenFragen() {
    const Antwort a = benutzer().meldung("                 Vor dem Beenden Speichern ?",
                                         "Warnung: Daten können verloren gehen", Knoepfe::JaNein, Symbol::Keins);
    if (a == Antwort::Ja && !datenSpeichern(TitelSpeichernBeenden)) {
        // Nothing was written: the program goes on with its data.
        M().Rechenfehler = 0;
        return false;
    }
    programmBeenden();
    return true;
}

void Menue::programmBeenden() {
    // beendet_ is set before close(), so the closeEvent that close() raises accepts at once
    // instead of asking again.
    beendet_ = true;
    close();
    // Leave the event loop where one runs; no window asks anything further.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// A close from the title bar first asks through BeendenFragen. The event is ignored, and the
// window stays open, only when the user wanted to save and nothing was written.
void Menue::closeEvent(QCloseEvent* e) {
    if (beendet_ || BeendenFragen())
        e->accept();
    else
        e->ignore();
}

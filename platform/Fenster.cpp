/*
 * Keeps at most one window per C++ type in a registry that maps the type to its instance. instanz
 * creates and registers a window, entladen removes it and defers its deletion, the destructor
 * drops any entry still pointing at it, and alleEntladen destroys them all. Escape and the close
 * box both lead to zurueck, which brings back the main window held in a file-scope pointer.
 * Controls are placed in twips through Tw, and Liste narrows when its click signal fires.
 */
#include "Fenster.h"
#include "Benutzer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <map>

namespace {
// A function-local static exists on first use, whatever the order in which globals are set up.
std::map<std::type_index, Fenster*>& Register() {
    static std::map<std::type_index, Fenster*> r;
    return r;
}
QWidget* haupt = nullptr;
}  // namespace

Fenster::Fenster(const QString& name, const QString& titel, int breiteTwips, int hoeheTwips, bool beepBeimLaden)
    : QWidget(nullptr, Qt::Dialog) {
    setObjectName(name);
    setWindowTitle(titel);
    // For example, 4800 × 1800 twips gives a fixed 320 × 120 pixel client area.
    setFixedSize(Tw(breiteTwips), Tw(hoeheTwips));
    if (beepBeimLaden) benutzer().beep();
}

// The destructor searches by value because the window's type is not known here, so instanz never
// hands out a deleted window.
Fenster::~Fenster() {
    for (auto it = Register().begin(); it != Register().end(); ++it)
        if (it->second == this) {
            Register().erase(it);
            break;
        }
}

void Fenster::zurueck() {
    if (QWidget* h = hauptfenster()) h->setEnabled(true);
    hide();
    if (QWidget* h = hauptfenster()) h->show();
}

void Fenster::modalZeigen() { benutzer().modalZeigen(this); }

// The entry goes before the deferred delete, so the next instanz builds a fresh window even while
// the old one still waits to be deleted.
void Fenster::entladen() {
    for (auto it = Register().begin(); it != Register().end(); ++it)
        if (it->second == this) {
            Register().erase(it);
            break;
        }
    hide();
    deleteLater();
}

void Fenster::alleEntladen() {
    // The copy is walked because each delete runs the destructor, which would otherwise erase from
    // the very map being iterated.
    auto kopie = Register();
    Register().clear();
    for (auto& [t, w] : kopie) delete w;
    // Windows unloaded earlier wait for the event loop to go; they go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Fenster::setzeHauptfenster(QWidget* w) { haupt = w; }
QWidget* Fenster::hauptfenster() { return haupt; }

QWidget* Fenster::gefunden(std::type_index t) {
    auto it = Register().find(t);
    return it == Register().end() ? nullptr : it->second;
}

void Fenster::eintragen(std::type_index t, Fenster* w) { Register()[t] = w; }

void Fenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        zurueck();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Fenster::closeEvent(QCloseEvent* e) {
    // The close box runs "back", so no reset of the window is skipped.
    e->ignore();
    zurueck();
}

void KnopfEinrichten(QPushButton* k) {
    k->setAutoDefault(false);
    k->setDefault(false);
}

void BeschriftungEinrichten(QLabel* l) {
    // Plain text shows characters such as "<" literally instead of taking them as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ListeEinrichten(QListWidget* l) { l->setSelectionMode(QAbstractItemView::SingleSelection); }

QPushButton* Fenster::knopf(const QString& text, int x, int y, int b, int h) {
    auto* k = new QPushButton(text, this);
    KnopfEinrichten(k);
    k->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return k;
}

QLabel* Fenster::beschriftung(const QString& text, int x, int y, int b, int h) {
    auto* l = new QLabel(text, this);
    BeschriftungEinrichten(l);
    l->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return l;
}

QLineEdit* Fenster::textfeld(int x, int y, int b, int h) {
    auto* t = new QLineEdit(this);
    t->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return t;
}

Liste::Liste(QWidget* eltern) : QListWidget(eltern) {
    ListeEinrichten(this);
    // On a change of the selected row, not of the current one: a mouse press makes its row current
    // before it selects it, and gaining the focus makes the first row current without selecting it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int zeile = GewaehlteZeile(this);
        if (zeile >= 0) emit klick(zeile);
    });
}

void Liste::mousePressEvent(QMouseEvent* e) {
    // A click on the row that is already selected changes no selection, so selectionChanged stays
    // silent; this check emits klick for that case.
    const int vorher = GewaehlteZeile(this);
    QListWidget::mousePressEvent(e);
    const int jetzt = GewaehlteZeile(this);
    if (vorher >= 0 && jetzt == vorher && currentRow() == vorher) emit klick(jetzt);
}

QItemSelectionModel::SelectionFlags Liste::selectionCommand(const QModelIndex& index, const QEvent* e) const {
    const QItemSelectionModel::SelectionFlags befehl = QListWidget::selectionCommand(index, e);
    // Only a user's event can deselect here; what code does comes without one. A list where each
    // click toggles its row (several rows chosen) is left as it is.
    if (!e || selectionMode() != SingleSelection || GewaehlteZeile(this) < 0) return befehl;
    // Ctrl+click yields Deselect or Toggle, and a click below the rows yields Clear with an
    // invalid index; both are turned into NoUpdate.
    const bool leert = befehl.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle) ||
                       (befehl.testFlag(QItemSelectionModel::Clear) && !index.isValid());
    return leert ? QItemSelectionModel::NoUpdate : befehl;
}

Liste* Fenster::liste(int x, int y, int b, int h) {
    auto* l = new Liste(this);
    l->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return l;
}

QCheckBox* Fenster::kasten(const QString& text, int x, int y, int b, int h) {
    auto* c = new QCheckBox(text, this);
    c->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return c;
}

int GewaehlteZeile(const QListWidget* l) {
    const auto sel = l->selectionModel()->selectedRows();
    // A single-selection list has at most one selected row, so the first one is the row.
    return sel.isEmpty() ? -1 : sel.front().row();
}

// In single selection, making a row current also selects it, which fires selectionChanged and so
// klick.
void ZeileWaehlen(QListWidget* l, int zeile) { l->setCurrentRow(zeile); }

void ListeFuellen(QListWidget* l, const QStringList& zeilen) {
    // klick is the list's own signal, so blocking the list's signals silences it while the rows
    // are replaced.
    QSignalBlocker sperre(l);
    l->clear();
    l->addItems(zeilen);
}

void EreignisseAbarbeiten(bool ohneBenutzereingaben) {
    // Excluded clicks and keys are kept, not dropped, and arrive at a later call without the flag.
    QCoreApplication::processEvents(ohneBenutzereingaben ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

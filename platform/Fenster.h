// The base of every window of the program and the controls as the windows expect them.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

// Twips (15 to a pixel) to pixels.
constexpr int Tw(int twips) { return twips / 15; }

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// A list box as the windows expect it: `klick` runs on a user's selection (mouse or keys), when code
// selects a row, and again on a click on the row that is already selected; never on clearing or
// refilling (use ListeFuellen) and never for "no selection". The user cannot empty the selection of
// a single-selection list (Ctrl+click or Ctrl+Space on the selected row, a click below the rows):
// once it has a selected row it keeps one; only code clears it.
class Liste : public QListWidget {
    Q_OBJECT
public:
    explicit Liste(QWidget* eltern = nullptr);

signals:
    void klick(int zeile);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* e) const override;
};

class Fenster : public QWidget {
    Q_OBJECT
public:
    // Size in twips of the client area; beepBeimLaden sounds the beep when the window is created.
    Fenster(const QString& name, const QString& titel, int breiteTwips, int hoeheTwips, bool beepBeimLaden = false);
    ~Fenster() override;

    // "back": enables the main window, hides this window, shows the main window.
    virtual void zurueck();

    // Shows this window modal: returns when it is hidden.
    void modalZeigen();

    // The one instance of a window class, created on first use.
    template <typename T>
    static T& instanz() {
        auto* w = static_cast<T*>(gefunden(typeid(T)));
        if (!w) {
            w = new T();
            eintragen(typeid(T), w);
        }
        return *w;
    }
    // Whether the window exists now (it may have been unloaded).
    template <typename T>
    static T* vorhanden() {
        return static_cast<T*>(gefunden(typeid(T)));
    }
    // Hides and destroys the window; the next use creates it with its design texts again.
    void entladen();

    // Destroys every window, also those unloaded and not yet gone (at the end of the program; tests
    // start from none).
    static void alleEntladen();

    // The main window that "back" shows again.
    static void setzeHauptfenster(QWidget* w);
    static QWidget* hauptfenster();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    // Controls placed by their position and size in twips.
    QPushButton* knopf(const QString& text, int x, int y, int b, int h);
    QLabel* beschriftung(const QString& text, int x, int y, int b, int h);
    QLineEdit* textfeld(int x, int y, int b, int h);
    Liste* liste(int x, int y, int b, int h);
    QCheckBox* kasten(const QString& text, int x, int y, int b, int h);

private:
    static QWidget* gefunden(std::type_index t);
    static void eintragen(std::type_index t, Fenster* w);
};

// Controls created outside a Fenster get the same settings through these.
void KnopfEinrichten(QPushButton* k);
void BeschriftungEinrichten(QLabel* l);
void ListeEinrichten(QListWidget* l);

// The selected row of a list as the program counts it: -1 for no selection.
int GewaehlteZeile(const QListWidget* l);
// Selects a row from code; the list's click handler runs as after a user's click.
void ZeileWaehlen(QListWidget* l, int zeile);
// Refills a list without running its click handler.
void ListeFuellen(QListWidget* l, const QStringList& zeilen);

// Lets pending events run; inside drawing loops without user input.
void EreignisseAbarbeiten(bool ohneBenutzereingaben = false);

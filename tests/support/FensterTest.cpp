/*
 * Each window test starts with a fresh store, no windows left over, a temporary program folder and
 * the scripted user. TearDown undoes all of this after checking that every scripted answer was
 * used.
 */
#include "FensterTest.h"

#include "Fenster.h"
#include "Hooks.h"
#include "Plattform.h"
#include "Zustand.h"

#include <QCoreApplication>

void FensterTest::SetUp() {
    NeuerZustand();
    Fenster::alleEntladen();
    ASSERT_TRUE(ordner.isValid());
    setzeProgrammordner(ordner.path());
    setzeBenutzer(&nutzer);
    KernAnbinden();
}

void FensterTest::TearDown() {
    EXPECT_TRUE(nutzer.erledigt()) << nutzer.offen().toStdString();
    Fenster::alleEntladen();
    // Delivers the pending deferred deletes now, so objects scheduled with deleteLater are
    // destroyed before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setzeBenutzer(nullptr);
    setzeProgrammordner(QString());
}

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

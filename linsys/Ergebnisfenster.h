// The two result windows of the equation system. Both are filled when they load and unloaded
// when they are left, so every showing starts from a new window.
#pragma once

#include "Fenster.h"

#include <array>

// The general solution x = x0 + s1*v1 + ... + s6*v6 of the last solved system.
class loesungsvektor : public Fenster {
    Q_OBJECT
public:
    loesungsvektor();
    // Text[6 * j + r] is the box of column j (0: x0, j: direction of s_j) and row r (Text[0] unused).
    std::array<QLineEdit*, 43> Text{};
    // Label[1] "x =", Label[2] ... Label[7] "+ s1*" ... "+ s6*", Label[8] the kind of solution.
    std::array<QLabel*, 9> Label{};
    QPushButton* Command1;  // "back"

    // "back" here only unloads this window; the equation-system window stays open.
    void zurueck() override { entladen(); }
};

// The inverse of the coefficient matrix.
class invzeig : public Fenster {
    Q_OBJECT
public:
    invzeig();
    // Text[6 * (c - 1) + r] is the box of row r and column c (Text[0] unused).
    std::array<QLineEdit*, 37> Text{};
    QPushButton* Command1;  // "back"

    void zurueck() override { entladen(); }
};

// Unloads a window of this kind that may still exist, then loads a new one and shows it modal.
template <typename T>
void FrischZeigen() {
    if (T* alt = Fenster::vorhanden<T>()) alt->entladen();
    Fenster::instanz<T>().modalZeigen();
}

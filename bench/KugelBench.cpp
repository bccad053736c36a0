// One sphere drawn "kreuz und quer" with 100 curves through the sphere editor's draw button: the
// frame, 3 * 360 * 100 pixels, and the pending events between the curves, on a shown picture.
#include "Hauptbildumgebung.h"
#include "Kugelzeichnen.h"
#include "Zustand.h"

#include <QCheckBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

void KugelKreuzUndQuer(benchmark::State& state) {
    Hauptbildumgebung umgebung;
    NeuerZustand();
    M().Einheit = 2;

    QLineEdit m1, m2, m3, r2, anzahl, farbe;
    QLabel farbname;
    QCheckBox gross, parallel, kreuz;
    m1.setText("1");
    m2.setText("4");
    m3.setText("4");
    r2.setText("9");
    anzahl.setText("100");
    farbe.setText("3");
    kreuz.setChecked(true);
    const KugelZeichenFelder f{&m1, &m2, &m3, &r2, &anzahl, &farbe, &farbname, &gross, &parallel, &kreuz};
    for (auto _ : state) KugelEinzeichnen(f);
}
BENCHMARK(KugelKreuzUndQuer)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Classifies two lines by exact cross and triple products, and checks that a plane has a normal
 * before its distance or foot is used.
 */
#include "Lagerechnung.h"

#include "Bruch.h"

Geradenlage LageZweierGeraden(const ExPunkt& Pg, const ExVektor& ug, const ExPunkt& Ph, const ExVektor& uh) {
    if (IstNull(ug) || IstNull(uh)) return Geradenlage::Nullrichtung;
    const ExVektor w = ExVektorPQ(Pg, Ph);
    if (!IstNull(ExKreuzprodukt(ug, uh)))
        return sgn(ExSpatprodukt(ug, uh, w)) != 0 ? Geradenlage::Windschief : Geradenlage::Schneiden;
    // With parallel directions, h's point lies on g exactly when ug x w is zero.
    return IstNull(ExKreuzprodukt(ug, w)) ? Geradenlage::Identisch : Geradenlage::Parallel;
}

bool NormaleVorhanden(const ExVektor& n) {
    if (!IstNull(n)) return true;
    Melde(FehlerArt::Ueberlauf);
    return false;
}

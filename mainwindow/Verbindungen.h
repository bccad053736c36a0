// The groups of dialogs that the main window connects to their menu items at start-up.
// Each group lives in its own file and connects its items with Menue::verbinde.
#pragma once

class Menue;

void GeradenKonstruktionenVerbinden(Menue& m);  // lines from points, vectors, lines; planes from lines
void LageDialogeVerbinden(Menue& m);            // line-plane, line-line, plane-plane
void EbenenKonstruktionenVerbinden(Menue& m);   // planes from points and vectors; point-plane distance
void SpiegelungenVerbinden(Menue& m);           // reflections at a plane
void SpurpunkteVerbinden(Menue& m);             // trace points and lines, piercing points, plane picture
void PunktKonstruktionenVerbinden(Menue& m);    // point constructions, point and line, vectors from points
void VektorRechnungenVerbinden(Menue& m);       // multiples, combinations, distances, angles, dependence
void FigurenVerbinden(Menue& m);                // triangle, quadrilateral, pyramids
void KugelLageVerbinden(Menue& m);              // point, line, plane against a sphere; volume
void KugelTangentenVerbinden(Menue& m);         // tangent planes, sphere and sphere
void KugelKonstruktionenVerbinden(Menue& m);    // spheres from points, from a circle
void UpdateVerbinden(Menue& m);                 // the update download

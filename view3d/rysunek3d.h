#pragma once
// The three-dimensional picture of the resistance surface: a sample of its
// meridians (blue) and of its rings of equal point index (red) over the three
// labelled axes, and the surface as a horizontal or a vertical cut leaves it.
// Every drawing starts from a white picture and takes the picture's size from
// the canvas; the origin lies at half its width and three quarters of its
// height.
//
// Nothing is checked: the meridians must be the liczba_ramek computed meridians
// of 501 points, and a cut's data must be those of the same meridians (for the
// vertical cut, a visibility for every meridian point).

#include "common/kanwa.h"
#include "cuts/ciecia.h"
#include "engine/ramka.h"
#include "lang/komunikat.h"
#include "view3d/rzutowanie.h"
#include "view3d/widok.h"

// Both pictures, the view and the cut diagram, white over their whole size.
void CzyscObrazy(Canvas& wykres, Canvas& przekroj);

// The axes Mx, My and N from the picture's origin, each with its name and
// unit at its end, moved into the picture where the end lies outside it; gives
// their projected directions. The language is that of the names.
TOsie RysujOsie(Canvas& c, const TWidok& widok, TJezyk jezyk = jezyk_polski);

// Every fifth meridian (72) and every third ring from point 5 to point 200 (66).
void RysujPowierzchnie(Canvas& c, const TTabRamka& ramki, const TWidok& widok,
                       TJezyk jezyk = jezyk_polski);

// The surface below the cut force: meridians end at their cut points, ring
// points above the cut are moved onto their meridian's cut point, and the cut
// ring is drawn in green. The meridians' indeks, Mx_N and My_N hold the cut.
void RysujCieciePoziome3D(Canvas& c, const TTabRamka& ramki, const TCieciePoziome& ciecie,
                          const TWidok& widok, TJezyk jezyk = jezyk_polski);

// The surface on the kept side of the two cut planes and the two cut curves,
// the first in lime, the second in maroon.
void RysujCieciePionowe3D(Canvas& c, const TTabRamka& ramki, const TCieciePionowe& ciecie,
                          const TWidok& widok, TJezyk jezyk = jezyk_polski);

// Sampling of the surface's wire model.
constexpr int32_t krok_poludnikow = 5;
constexpr int32_t pierwszy_pierscien = 5;
constexpr int32_t krok_pierscieni = 3;
constexpr int32_t ostatni_pierscien = 200;

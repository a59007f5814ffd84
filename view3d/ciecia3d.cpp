// The surface as the horizontal and the vertical cut leave it.

#include <algorithm>
#include <cmath>

#include "engine/model.h"
#include "view3d/kreslenie.h"
#include "view3d/obcinanie.h"
#include "view3d/rysunek3d.h"

namespace {

// ---- horizontal cut

TPunkt PunktCiecia(const TRamka& ramka, float N_ciecia) {
    // The cut point lies on the meridian at the cut force N_ciecia, at the moments Mx_N and My_N
    // the meridian holds for the cut, so all cut points share the same N.
    return {ramka.Mx_N, ramka.My_N, N_ciecia};
}

// A point above the cut is held on its meridian's cut point.
TPunkt PunktPodCieciem(const TRamka& ramka, int32_t p, float N_ciecia) {
    const TPunkt& punkt = ramka.punkty[p];
    // Points at or below the cut are kept as they are; only points strictly above it are moved.
    return punkt.N > N_ciecia ? PunktCiecia(ramka, N_ciecia) : punkt;
}

// Points 0 … indeks, then the cut point.
void RysujPoludnikPodCieciem(Canvas& c, const TRzutowanie& rzut, const TRamka& ramka,
                             float N_ciecia) {
    const TPunkt* punkty = ramka.punkty.data();
    // The clamp keeps the loop inside the meridian's liczba_stanow points even when indeks is
    // negative or past the end; for example, indeks −1 gives k = 0, so only point 0 is joined to
    // the cut point.
    const int32_t k = std::clamp(ramka.indeks, 0, liczba_stanow - 1);
    Przesun(c, rzut.Piksel(punkty[0]));
    for (int32_t j = 1; j <= k; ++j) Linia(c, rzut.Piksel(punkty[j]));
    // Ending on the cut point rather than on point k + 1 makes every drawn meridian meet the green
    // cut ring.
    Linia(c, rzut.Piksel(PunktCiecia(ramka, N_ciecia)));
}

// Ring p is taken from every meridian, not only from the sampled ones, so it keeps its full
// resolution.
void RysujPierscienPodCieciem(Canvas& c, const TRzutowanie& rzut, const TTabRamka& ramki, int32_t p,
                              float N_ciecia) {
    Przesun(c, rzut.Piksel(PunktPodCieciem(*ramki[0], p, N_ciecia)));
    for (int32_t k = 1; k < liczba_ramek; ++k) {
        Linia(c, rzut.Piksel(PunktPodCieciem(*ramki[k], p, N_ciecia)));
    }
    Linia(c, rzut.Piksel(PunktPodCieciem(*ramki[0], p, N_ciecia)));
}

// The cut points of the drawn meridians, closed back to meridian 0.
void RysujPierscienCiecia(Canvas& c, const TRzutowanie& rzut, const TTabRamka& ramki,
                          float N_ciecia) {
    // The ring starts and closes on meridian 0's cut point, and the loop's first step, i = 0, is a
    // zero-length line to that same point; with krok_poludnikow 5, meridians 0, 5, 10, … are
    // joined, the same ones whose cut ends are drawn.
    const TPiksel poczatek = rzut.Piksel(PunktCiecia(*ramki[0], N_ciecia));
    Przesun(c, poczatek);
    for (int32_t i = 0; i < liczba_ramek; i += krok_poludnikow) {
        Linia(c, rzut.Piksel(PunktCiecia(*ramki[i], N_ciecia)));
    }
    Linia(c, poczatek);
}

// ---- vertical cut

bool Widoczny(const TCieciePionowe& ciecie, int32_t ramka, int32_t punkt) {
    // Any nonzero visibility counts as visible.
    return ciecie.Widoczny(ramka, punkt) != 0;
}

void RysujPoludnikObciety(Canvas& c, const TRzutowanie& rzut, const TPlaszczyznyCiecia& pl,
                          const TTabRamka& ramki, const TCieciePionowe& ciecie, int32_t i) {
    const TPunkt* punkty = ramki[i]->punkty.data();
    // The first point is only a move, so an invisible start draws nothing; each KrokObcinania then
    // leaves its Q as the current point for the next one.
    Przesun(c, rzut.Piksel(punkty[0]));
    for (int32_t j = 1; j < liczba_stanow; ++j) {
        KrokObcinania(c, rzut, pl, punkty[j - 1], Widoczny(ciecie, i, j - 1), punkty[j],
                      Widoczny(ciecie, i, j));
    }
}

void RysujPierscienObciety(Canvas& c, const TRzutowanie& rzut, const TPlaszczyznyCiecia& pl,
                           const TTabRamka& ramki, const TCieciePionowe& ciecie, int32_t p) {
    // Each ring segment joins point p of two meridians, with that point's visibility on each of
    // them.
    const auto odcinek = [&](int32_t k_P, int32_t k_Q) {
        KrokObcinania(c, rzut, pl, ramki[k_P]->punkty[p], Widoczny(ciecie, k_P, p),
                      ramki[k_Q]->punkty[p], Widoczny(ciecie, k_Q, p));
    };
    Przesun(c, rzut.Piksel(ramki[0]->punkty[p]));
    for (int32_t k = 1; k < liczba_ramek; ++k) odcinek(k - 1, k);
    // The closing segment, from the last meridian back to meridian 0, is clipped like the others.
    odcinek(liczba_ramek - 1, 0);
}

// A curve of (M, N) points set up in the vertical plane at direction `kat`;
// open at both ends.
void RysujKrzywaCiecia(Canvas& c, const TRzutowanie& rzut, const std::vector<TPunktMN>& krzywa,
                       int32_t kat, TKolor kolor) {
    // Width 3 stays set after the call, so the second curve is drawn with it too.
    c.UstawPioro(kolor, 3);
    const float t = StopnieNaRadiany(kat);
    const long double cos_t = std::cos(static_cast<long double>(t));
    const long double sin_t = std::sin(static_cast<long double>(t));
    for (size_t k = 0; k < krzywa.size(); ++k) {
        // M is the distance along the plane's horizontal direction kat, so the point lies at
        // (M·cos kat, M·sin kat, N); for kat 0 this is (M, 0, N).
        const TPunkt punkt{static_cast<float>(krzywa[k].M * cos_t),
                           static_cast<float>(krzywa[k].M * sin_t), krzywa[k].N};
        const TPiksel piksel = rzut.Piksel(punkt);
        // The first point only moves the pen, so an empty curve draws nothing and a single point
        // draws no line.
        k == 0 ? Przesun(c, piksel) : Linia(c, piksel);
    }
}

}  // namespace

void RysujCieciePoziome3D(Canvas& c, const TTabRamka& ramki, const TCieciePoziome& ciecie,
                          const TWidok& widok, TJezyk jezyk) {
    // This clears the picture and draws the axes first, so the surface lines that follow lie over
    // the axes.
    const TRzutowanie rzut = RozpocznijRysunek(c, widok, jezyk);
    const float N = ciecie.N_ciecia;
    c.UstawPioro(kolory::niebieski, 1);
    for (int32_t i = 0; i < liczba_ramek; i += krok_poludnikow) {
        RysujPoludnikPodCieciem(c, rzut, *ramki[i], N);
    }
    c.UstawPioro(kolory::czerwony, 1);
    for (int32_t p = pierwszy_pierscien; p <= ostatni_pierscien; p += krok_pierscieni) {
        RysujPierscienPodCieciem(c, rzut, ramki, p, N);
    }
    // The cut ring is drawn last, so its thick green line lies over the blue and red lines.
    c.UstawPioro(kolory::zielony, 3);
    RysujPierscienCiecia(c, rzut, ramki, N);
}

void RysujCieciePionowe3D(Canvas& c, const TTabRamka& ramki, const TCieciePionowe& ciecie,
                          const TWidok& widok, TJezyk jezyk) {
    const TRzutowanie rzut = RozpocznijRysunek(c, widok, jezyk);
    // Both planes pass through the origin, so their normals alone define them.
    const TPlaszczyznyCiecia pl{ciecie.normalna1, ciecie.normalna2};
    c.UstawPioro(kolory::niebieski, 1);
    for (int32_t i = 0; i < liczba_ramek; i += krok_poludnikow) {
        RysujPoludnikObciety(c, rzut, pl, ramki, ciecie, i);
    }
    c.UstawPioro(kolory::czerwony, 1);
    for (int32_t p = pierwszy_pierscien; p <= ostatni_pierscien; p += krok_pierscieni) {
        RysujPierscienObciety(c, rzut, pl, ramki, ciecie, p);
    }
    // The curves come after the clipped wire model, so they are drawn over it.
    RysujKrzywaCiecia(c, rzut, ciecie.krzywa1, ciecie.kat1, kolory::limonkowy);
    RysujKrzywaCiecia(c, rzut, ciecie.krzywa2, ciecie.kat2, kolory::kasztanowy);
}

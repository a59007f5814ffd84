#pragma once
// A TStrony that keeps every page and every picture as the recording canvas
// writes them, its page canvas measuring texts as a 9 pt font about does in
// report units.

#include <memory>
#include <string>
#include <vector>

#include "raport/strony.h"
#include "tests/wspolne/kanwa_zapisujaca.h"

class TKanwaStrony : public TKanwaZapisujaca {
  public:
    TKanwaStrony() : TKanwaZapisujaca(szerokosc_strony, wysokosc_strony) {}
    TRozmiarTekstu RozmiarTekstu(std::string_view tekst) const override {
        int znaki = 0;
        for (unsigned char z : tekst) znaki += (z & 0xC0) != 0x80;
        return {znak.szerokosc * znaki, znak.wysokosc};
    }
    static constexpr TRozmiarTekstu znak{18, 32};
};

struct TRysunekZapisany {
    int x, y, w, h;
    std::unique_ptr<TKanwaZapisujaca> kanwa;
};

struct TStronaZapisana {
    TKanwaStrony kanwa;
    std::vector<TRysunekZapisany> rysunki;
};

class TStronyZapisujace : public TStrony {
  public:
    Canvas& NowaStrona() override {
        strony.push_back(std::make_unique<TStronaZapisana>());
        return strony.back()->kanwa;
    }
    Canvas& Rysunek(int x, int y, int w, int h, int szerokosc, int wysokosc) override {
        auto& r = strony.back()->rysunki;
        r.push_back({x, y, w, h, std::make_unique<TKanwaZapisujaca>(szerokosc, wysokosc)});
        return *r.back().kanwa;
    }

    // The texts of page s (from 0), each without its position.
    std::vector<std::string> Teksty(size_t s) const {
        std::vector<std::string> w;
        for (const std::string& z : strony[s]->kanwa.Tylko("tekst")) w.push_back(Tresc(z));
        return w;
    }
    // Every text of the report, page after page.
    std::vector<std::string> WszystkieTeksty() const {
        std::vector<std::string> w;
        for (size_t s = 0; s < strony.size(); ++s)
            for (std::string& t : Teksty(s)) w.push_back(std::move(t));
        return w;
    }
    // "tekst x y abc" → "abc".
    static std::string Tresc(const std::string& zapis) {
        size_t p = zapis.find(' ');
        p = zapis.find(' ', p + 1);
        p = zapis.find(' ', p + 1);
        return zapis.substr(p + 1);
    }

    std::vector<std::unique_ptr<TStronaZapisana>> strony;
};

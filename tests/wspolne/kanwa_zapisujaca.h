#pragma once
// A canvas that draws nothing and records every call as one line of text, so
// a test can compare a drawing with a table of expected primitives:
//   "pioro 0 128 0 2", "pedzel 255 255 255", "czcionka pogrubiona",
//   "prostokat 0 0 600 600", "przesun 10 20", "linia 30 40",
//   "tekst 12 34 Mx", "elipsa 1 2 11 12"

#include <string>
#include <vector>

#include "common/kanwa.h"

class TKanwaZapisujaca : public Canvas {
  public:
    TKanwaZapisujaca(int szerokosc, int wysokosc) : szerokosc_(szerokosc), wysokosc_(wysokosc) {}

    int Szerokosc() const override { return szerokosc_; }
    int Wysokosc() const override { return wysokosc_; }

    void UstawPioro(TKolor k, int szerokosc) override {
        Zapisz("pioro " + Kolor(k) + " " + std::to_string(szerokosc));
    }
    void UstawPedzel(TKolor k) override { Zapisz("pedzel " + Kolor(k)); }
    void UstawCzcionke(bool pogrubiona) override {
        Zapisz(pogrubiona ? "czcionka pogrubiona" : "czcionka zwykla");
    }
    void WypelnijProstokat(int x1, int y1, int x2, int y2) override {
        Zapisz("prostokat " + Liczby({x1, y1, x2, y2}));
    }
    void PrzesunDo(int x, int y) override { Zapisz("przesun " + Liczby({x, y})); }
    void LiniaDo(int x, int y) override { Zapisz("linia " + Liczby({x, y})); }
    void Tekst(int x, int y, const std::string& tekst) override {
        Zapisz("tekst " + Liczby({x, y}) + " " + tekst);
    }
    void Elipsa(int x1, int y1, int x2, int y2) override {
        Zapisz("elipsa " + Liczby({x1, y1, x2, y2}));
    }

    const std::vector<std::string>& Zapis() const { return zapis_; }
    // The records that start with `rodzaj` ("linia", "tekst", …), in order.
    std::vector<std::string> Tylko(const std::string& rodzaj) const {
        std::vector<std::string> w;
        for (const std::string& z : zapis_) {
            if (z.compare(0, rodzaj.size() + 1, rodzaj + " ") == 0) w.push_back(z);
        }
        return w;
    }

  private:
    static std::string Kolor(TKolor k) { return Liczby({k.r, k.g, k.b}); }
    static std::string Liczby(std::initializer_list<int> liczby) {
        std::string s;
        for (int l : liczby) s += (s.empty() ? "" : " ") + std::to_string(l);
        return s;
    }
    void Zapisz(std::string z) { zapis_.push_back(std::move(z)); }

    int szerokosc_, wysokosc_;
    std::vector<std::string> zapis_;
};

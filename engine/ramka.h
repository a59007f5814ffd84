#pragma once
// A meridian of the resistance surface: the 501 points (Mx, My, N) of the
// section for one direction of the neutral axis.

#include <cstdint>
#include <memory>
#include <vector>

struct TUV {
    float u = 0;
    float v = 0;
};

// The turning of the section frame into a meridian's frame: u along the
// neutral axis, v across it.
struct TObrot {
    explicit TObrot(int32_t kat);
    TUV operator()(float x, float y) const { return {U(x, y), V(x, y)}; }
    float U(float x, float y) const { return static_cast<float>(cos_a * x + sin_a * y); }
    float V(float x, float y) const { return static_cast<float>(sin_a * -x + cos_a * y); }

    long double sin_a, cos_a;
};

// Compression positive; N [kN], Mx and My [kNm].
struct TPunkt {
    float Mx = 0;
    float My = 0;
    float N = 0;
};

// The plain form of the computation. Every operation rounds exactly where the
// values are stored and accumulates the cells one by one in row-major order;
// faster forms override CalkujBeton and DodajStal (and ObrocSiatke, when they
// turn the cells themselves) and must match it.
class TRamka {
  public:
    explicit TRamka(int32_t kat_);
    virtual ~TRamka() = default;
    TRamka(const TRamka&) = delete;
    TRamka& operator=(const TRamka&) = delete;

    // Turns the cells and bars into the meridian's frame.
    void Przygotuj();
    // Computes the 501 points and the force range, then lets the turned
    // coordinates go: a computed meridian keeps only what is read from it.
    void Oblicz();

    int32_t kat = 0;
    float d = 0;
    float h = 0;
    float b_max = 0;
    int32_t indeks = 0;
    float N_min = 0;
    float N_max = 0;
    float Mx_N = 0;
    float My_N = 0;
    // Held from Przygotuj to the end of Oblicz.
    std::vector<TUV> prety_uv;
    std::vector<std::vector<TUV>> siatka_uv;
    std::vector<TPunkt> punkty;

  protected:
    virtual void LiczGlebokosc();
    virtual void ObrocPrety();
    virtual void DodajStal();
    virtual void ObrocSiatke();
    virtual void CalkujBeton();
    virtual void PrzesunMy();
    virtual void SzukajNmin();
    virtual void SzukajNmax();
};

using TTabRamka = std::vector<std::unique_ptr<TRamka>>;
constexpr int32_t liczba_ramek = 360;

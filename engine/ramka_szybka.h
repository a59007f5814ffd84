#pragma once
// The meridian computed fast: the same values as the plain TRamka, the hot
// loops vectorised across states.

#include "engine/ramka.h"

class TRamkaSzybka : public TRamka {
  public:
    using TRamka::TRamka;

  protected:
    // Nothing: CalkujBeton turns the active cells itself, into a working set
    // that lives only while it runs, so siatka_uv stays empty.
    void ObrocSiatke() override;
    void CalkujBeton() override;
    void DodajStal() override;
};

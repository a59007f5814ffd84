#pragma once
// The meridian computed fast: the same values as the plain TRamka, the hot
// loops vectorised across states.

#include "engine/ramka.h"

class TRamkaSzybka : public TRamka {
  public:
    using TRamka::TRamka;

  protected:
    void CalkujBeton() override;
    void DodajStal() override;
};

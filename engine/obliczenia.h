#pragma once
// Computation of the whole surface: the 360 meridians split into contiguous
// blocks, one worker thread per logical processor.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ramka.h"

// Meridians k = pierwszy … ostatni of one worker; empty when ostatni < pierwszy.
struct TBlok {
    int32_t pierwszy = 0;
    int32_t ostatni = -1;
};

// Each worker takes 360 div liczba_watkow meridians; the last one also takes
// the rest up to 359, so the blocks cover every meridian exactly once.
TBlok BlokWatku(int32_t nr, int32_t liczba_watkow);

// Logical processors of the machine, at least 1.
int32_t LiczbaProcesorow();

using TFabrykaRamek = std::function<std::unique_ptr<TRamka>(int32_t kat)>;

// The fast meridian; the plain one is used only to check it.
std::unique_ptr<TRamka> RamkaSzybka(int32_t kat);

// One worker: its number decides its block of meridians.
struct TWatekOblicz {
    int32_t nr = 0;
    std::thread watek;
};

class TObliczenia {
  public:
    struct TUstawienia {
        int32_t liczba_watkow = LiczbaProcesorow();
        // Called on a worker's thread after each meridian. It must not wait on
        // the caller's thread (post, do not block): the caller may be waiting
        // for the workers to end.
        std::function<void()> krok_paska;
        TFabrykaRamek fabryka = RamkaSzybka;
    };

    // `ramki` must hold liczba_ramek entries and outlive the computation; the
    // section model must not change until Zakonczone().
    TObliczenia(TTabRamka& ramki, TUstawienia ustawienia);
    // Asks the workers to stop and waits for them; they never wait on the
    // caller, so this cannot deadlock and returns within one meridian's time.
    ~TObliczenia();
    TObliczenia(const TObliczenia&) = delete;
    TObliczenia& operator=(const TObliczenia&) = delete;

    void Start();
    // A request the workers honour between meridians.
    void Anuluj();
    // Blocks until every worker has ended.
    void Czekaj();

    // Every worker has ended; poll this.
    bool Zakonczone() const;
    // Ended with all 360 meridians computed: not cancelled, no worker failed.
    // Nothing may read the meridians of an incomplete computation.
    bool Kompletne() const;
    // The error of a failed worker, handed out once.
    std::optional<std::string> Blad();
    int32_t LiczbaWatkow() const { return ustawienia_.liczba_watkow; }

  private:
    // The body of worker nr: creates, prepares and computes its meridians.
    void Execute(int32_t nr);
    void ZapamietajBlad(std::string tekst);

    TTabRamka& ramki_;
    TUstawienia ustawienia_;
    std::vector<TWatekOblicz> watki_;
    std::atomic<bool> anulowane_{false};
    std::atomic<bool> przerwane_{false};  // cancelled or failed before the end of a block
    std::atomic<int32_t> licznik_watkow_{0};
    std::atomic<int32_t> pracujace_{0};  // workers that may still read the model
    std::mutex blad_mutex_;
    std::optional<std::string> blad_;
};

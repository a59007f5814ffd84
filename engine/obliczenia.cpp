/*
 * Splits the meridian frames into one contiguous block per worker thread, and each worker builds,
 * prepares and computes its frames in turn. Workers share a cancel flag, an interrupted flag, the
 * first error text and two counters: one frees the model when the last worker is done, and the
 * other then marks the computation finished. The owner constructs the object, calls Start, may
 * call Anuluj, and calls Czekaj; the destructor cancels and joins.
 */
#include "engine/obliczenia.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/model.h"
#include "engine/ramka_szybka.h"

TBlok BlokWatku(int32_t nr, int32_t liczba_watkow) {
    // The last block takes the remainder. Example: 10 frames and 3 workers give 0–2, 3–5 and 6–9.
    // With more workers than frames, porcja is 0, and only the last block is non-empty.
    const int32_t porcja = liczba_ramek / liczba_watkow;
    TBlok b{nr * porcja, nr * porcja + porcja - 1};
    if (nr == liczba_watkow - 1) b.ostatni = liczba_ramek - 1;
    return b;
}

int32_t LiczbaProcesorow() {
    const unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency returns 0 when the count is unknown, and that case falls back to one
    // worker.
    return n == 0 ? 1 : static_cast<int32_t>(n);
}

std::unique_ptr<TRamka> RamkaSzybka(int32_t kat) {
    return std::make_unique<TRamkaSzybka>(kat);
}

TObliczenia::TObliczenia(TTabRamka& ramki, TUstawienia ustawienia)
    : ramki_(ramki), ustawienia_(std::move(ustawienia)) {
    // At least one worker, so BlokWatku never divides by zero.
    if (ustawienia_.liczba_watkow < 1) ustawienia_.liczba_watkow = 1;
    // Sized before any worker starts, so workers only write their own indices and the vector is
    // never reallocated under them.
    ramki_.resize(liczba_ramek);
}

TObliczenia::~TObliczenia() {
    // The workers capture this, so they must be stopped and joined before the members go.
    Anuluj();
    Czekaj();
}

void TObliczenia::Start() {
    // One computation per object: a second start would race the first one's workers.
    if (!watki_.empty()) throw std::logic_error("the computation has already been started");
    watki_.reserve(ustawienia_.liczba_watkow);
    // The last worker to end frees the model again.
    pracujace_.store(ustawienia_.liczba_watkow);
    // Raised before the first thread exists, so the model is locked before any read.
    ++TGlobal::obliczenia_w_toku;
    for (int32_t nr = 0; nr < ustawienia_.liczba_watkow; ++nr) {
        watki_.push_back({nr, std::thread([this, nr] { Execute(nr); })});
    }
}

void TObliczenia::Anuluj() {
    anulowane_.store(true);
}

void TObliczenia::Czekaj() {
    for (TWatekOblicz& w : watki_) {
        // The joinable test makes repeated calls harmless, as when the destructor follows an
        // explicit Czekaj.
        if (w.watek.joinable()) w.watek.join();
    }
}

bool TObliczenia::Zakonczone() const {
    // licznik_watkow_ is raised last in each worker, after the model is released. Before Start
    // there are no threads, and this is false.
    return !watki_.empty() && licznik_watkow_.load() == ustawienia_.liczba_watkow;
}

bool TObliczenia::Kompletne() const {
    return Zakonczone() && !przerwane_.load();
}

std::optional<std::string> TObliczenia::Blad() {
    std::lock_guard<std::mutex> blokada(blad_mutex_);
    // Takes the error and clears it, so each error is reported once.
    return std::exchange(blad_, std::nullopt);
}

void TObliczenia::ZapamietajBlad(std::string tekst) {
    przerwane_.store(true);
    anulowane_.store(true);  // the surface is lost anyway: the others stop too
    std::lock_guard<std::mutex> blokada(blad_mutex_);
    // Only the first error is kept.
    if (!blad_) blad_ = std::move(tekst);
}

void TObliczenia::Execute(int32_t nr) {
    const TBlok blok = BlokWatku(nr, ustawienia_.liczba_watkow);
    try {
        for (int32_t k = blok.pierwszy; k <= blok.ostatni; ++k) {
            // Cancellation is seen only between frames, and a frame already started runs to its
            // end.
            if (anulowane_.load(std::memory_order_relaxed)) {
                przerwane_.store(true);
                break;
            }
            // The old frame is freed before the new one is built, so both never occupy memory at
            // once.
            ramki_[k].reset();  // the previous computation's meridian
            ramki_[k] = ustawienia_.fabryka(k);
            ramki_[k]->Przygotuj();
            ramki_[k]->Oblicz();
            // The progress callback runs on this worker thread, once per finished frame.
            if (ustawienia_.krok_paska) ustawienia_.krok_paska();
        }
    } catch (const std::exception& e) {
        ZapamietajBlad(e.what());
    } catch (...) {
        ZapamietajBlad("unknown error in a computation thread");
    }
    // After every read of the model and write of this worker; the model is
    // free before the computation counts as finished.
    if (pracujace_.fetch_sub(1) == 1) --TGlobal::obliczenia_w_toku;
    licznik_watkow_.fetch_add(1);
}

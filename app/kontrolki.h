#pragma once
// The few controls of the results window that Qt has no exact match for: a
// picture holding its own bitmap, an edit with its label above it, an up-down
// bound to an edit, and a splitter that moves its neighbours when released.
// Events are handed out through plain callbacks.

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>

class QMouseEvent;
class QWheelEvent;

// A picture showing its bitmap: at its own size from the top-left corner, or
// stretched over the picture, or scaled keeping its proportions.
class TObraz : public QWidget {
  public:
    enum class TDopasowanie { brak, rozciagniety, proporcjonalny };

    explicit TObraz(QWidget* rodzic, TDopasowanie dopasowanie = TDopasowanie::brak);

    QImage& Bitmapa() { return bitmapa_; }
    const QImage& Bitmapa() const { return bitmapa_; }

    // Before every paint: a chance to bring the bitmap up to date.
    std::function<void()> przed_malowaniem;
    // A click of the left button: pressed and released over the picture.
    std::function<void()> na_klikniecie;
    std::function<void(QMouseEvent*)> na_nacisniecie;
    std::function<void(QMouseEvent*)> na_zwolnienie;
    std::function<void(QMouseEvent*)> na_ruch;
    std::function<void(QWheelEvent*)> na_kolko;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    QImage bitmapa_;
    TDopasowanie dopasowanie_;
    bool nacisniety_ = false;
};

// A panel: a raised frame, optionally of one colour.
class TPanel : public QFrame {
  public:
    explicit TPanel(QWidget* rodzic);
    void UstawKolor(const QColor& kolor);
};

// An edit with its label above it; the label is a sibling of the edit and
// follows its place and its enabled state.
class TEdycjaZEtykieta : public QLineEdit {
  public:
    TEdycjaZEtykieta(QWidget* rodzic, const QString& etykieta, const QString& tekst);

    QLabel* Etykieta() const { return etykieta_; }
    // The edit's rectangle; the label goes just above it.
    void UstawMiejsce(int x, int y, int szerokosc, int wysokosc);

  protected:
    void changeEvent(QEvent* e) override;

  private:
    QLabel* etykieta_;
};

// Two arrow buttons bound to an edit: each press, or the Up and Down keys in
// the edit, moves the number in the edit by one step within the range, so that the
// edit's own change handler runs. The position follows the edit's text.
class TGoraDol : public QWidget {
  public:
    TGoraDol(QWidget* rodzic, QLineEdit* edycja, int32_t minimum, int32_t maksimum,
             int32_t polozenie);

    // The number in the edit within the range; a text that is not a whole
    // number leaves the last position.
    int32_t Polozenie() const;
    void UstawPolozenie(int32_t polozenie);
    int32_t Minimum() const { return minimum_; }
    int32_t Maksimum() const { return maksimum_; }
    // How far one press moves the number; 1 unless set.
    void UstawKrok(int32_t krok) { krok_ = krok; }
    int32_t KrokPrzycisku() const { return krok_; }

    QToolButton* Gora() const { return gora_; }
    QToolButton* Dol() const { return dol_; }

  protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

  private:
    void Krok(int32_t o);

    QLineEdit* edycja_;
    int32_t minimum_, maksimum_;
    mutable int32_t ostatnie_;
    int32_t krok_ = 1;
    QToolButton* gora_;
    QToolButton* dol_;
};

// A vertical splitter between two neighbours: dragged, it moves itself within
// the limits; released, it reports where it stands.
class TRozdzielacz : public QWidget {
  public:
    explicit TRozdzielacz(QWidget* rodzic);

    // The range of its left edge while dragged.
    void UstawGranice(int najmniej, int najwiecej);
    // Called once the drag ends, with the new left edge.
    std::function<void(int)> na_przesuniecie;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    int najmniej_ = 0, najwiecej_ = 0;
    int chwyt_ = -1;  // where in the splitter the mouse took it; -1 when not dragged
};

#pragma once
// The application object with the program's error handler: an exception that
// escapes any event handler (a click, a key, a timer, a queued call, a paint)
// ends that handler only; the user reads what went wrong and goes on.

#include <QApplication>
#include <exception>

// The error handler: shows the error in the one message format of the
// program and returns.
class TExcept {
  public:
    void Obsluz(const std::exception& e) const;
    void ObsluzNieznany() const;
};

class TAplikacja : public QApplication {
  public:
    // `obsluga` must outlive the application.
    TAplikacja(int& argc, char** argv, const TExcept& obsluga);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

  private:
    const TExcept& obsluga_;
};

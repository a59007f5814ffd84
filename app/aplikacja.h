#pragma once
// The application object with the program's error handler: an exception that
// escapes any event handler (a click, a key, a timer, a queued call, a paint)
// ends that handler only; the user reads what went wrong and goes on.

#include <QApplication>
#include <exception>
#include <utility>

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
    const TExcept& Obsluga() const { return obsluga_; }

  private:
    const TExcept& obsluga_;
};

// Shows `blad` through the running application's error handler.
void ObsluzBlad(std::exception_ptr blad);

// Runs one of the program's event handlers. An error it throws ends it and is
// shown at once, before it would unwind through the toolkit's own frames,
// which are not built to be unwound (their cleanups would be skipped); what
// escapes any other handler still reaches notify.
template <class F>
void Obsluz(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (...) {
        ObsluzBlad(std::current_exception());
    }
}

// `f` as a handler to connect to a signal or a callback: each call goes
// through Obsluz. It takes the arguments `f` takes, so that a signal's
// connection sees how many.
template <class F>
auto Bezpiecznie(F f) {
    return [f = std::move(f)](auto&&... argumenty)
               -> decltype(void(f(std::forward<decltype(argumenty)>(argumenty)...))) {
        Obsluz([&] { f(std::forward<decltype(argumenty)>(argumenty)...); });
    };
}

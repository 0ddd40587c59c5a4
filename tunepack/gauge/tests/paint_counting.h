#pragma once
// A gauge (the core or the Qt control) that counts how often it paints.
namespace gauge_testing {

template <class Gauge>
class PaintCounting : public Gauge {
 public:
  using Gauge::Gauge;
  void Paint() override {
    ++paints_;
    Gauge::Paint();
  }
  int PaintCount() const { return paints_; }

 private:
  int paints_ = 0;
};

}  // namespace gauge_testing

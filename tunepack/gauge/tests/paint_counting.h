#pragma once
// A gauge that counts how often it paints its picture.
namespace gauge_testing {

template <class Gauge>
class PaintCounting : public Gauge {
 public:
  using Gauge::Gauge;
  int PaintCount() const { return paints_; }

 protected:
  void PaintPicture() override {
    ++paints_;
    Gauge::PaintPicture();
  }

 private:
  int paints_ = 0;
};

}  // namespace gauge_testing

#include "platform/controls/form.h"

#include <algorithm>

#include "platform/app/application.h"

namespace platform {

TForm::~TForm() = default;

int TForm::ClientWidth() const { return Width() - 2 * FrameWidth(border_style_); }
int TForm::ClientHeight() const {
  return Height() - 2 * FrameWidth(border_style_) - kCaptionHeight;
}

void TForm::SetClientSize(int width, int height) {
  const int frame = FrameWidth(border_style_);
  SetBounds(Left(), Top(), width + 2 * frame, height + 2 * frame + kCaptionHeight);
}

void TForm::CreateNatives(TWinControl& container) {
  Face* face = CurrentFace();
  for (TControl* control : container.Controls()) {
    control->AttachNative(face->CreateNative(*control));
    if (auto* inner = dynamic_cast<TWinControl*>(control)) CreateNatives(*inner);
  }
}

void TForm::Show() {
  Face* face = CurrentFace();
  if (!face) {
    open_ = true;
    AboutToShow();
    if (open_) SetVisible(true);  // unless the show event closed it
    return;
  }
  if (!natives_made_) {
    natives_made_ = true;
    AttachNative(face->CreateNative(*this));
    CreateNatives(*this);
    const std::vector<TWinControl*> chain = TabChain(*this);
    face->SetTabChain(*this, chain);
    // The focus starts on the first control of the chain that can take it.
    for (TWinControl* control : chain) {
      if (control->Visible() && control->Enabled()) {
        control->SetFocus();
        break;
      }
    }
  }
  open_ = true;
  SetVisible(true);
}

void TForm::Close() {
  close_asked_ = true;
  if (Native()) {
    Native()->Close();
    return;
  }
  Closed();
}

bool TForm::Showing() const { return open_ && Visible(); }

TWinControl* TForm::ActiveControl() const {
  for (TWinControl* control : TabChain(*this))
    if (control->Focused()) return control;
  return nullptr;
}

void TForm::Created() {
  if (OnCreate) RunHandler(OnCreate);
}

void TForm::AboutToShow() {
  if (shown_once_) return;
  shown_once_ = true;
  if (OnShow) RunHandler(OnShow);
  std::vector<std::string> start_files = std::move(start_files_);
  start_files_.clear();
  if (!start_files.empty() && !close_asked_) FilesDropped(start_files);
}

void TForm::FilesDropped(const std::vector<std::string>& paths) {
  if (OnDropFiles) RunHandler([&] { OnDropFiles(paths); });
}

void TForm::Closed() {
  if (!open_) return;
  open_ = false;
  if (OnClose) RunHandler(OnClose);
  SetVisible(false);
}

namespace {

void AddTabStops(const TWinControl& container, std::vector<TWinControl*>& chain) {
  std::vector<TWinControl*> stops;
  for (TControl* control : container.Controls()) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed && windowed->TabStop()) stops.push_back(windowed);
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TWinControl* stop : stops) {
    if (stop->Kind() == ControlKind::GroupBox)
      AddTabStops(*stop, chain);
    else
      chain.push_back(stop);
  }
}

}  // namespace

std::vector<TWinControl*> TabChain(const TWinControl& root) {
  std::vector<TWinControl*> chain;
  AddTabStops(root, chain);
  return chain;
}

}  // namespace platform

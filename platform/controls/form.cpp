#include "platform/controls/form.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/controls/face.h"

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
  const bool first = !natives_made_;
  if (first) {
    natives_made_ = true;
    AttachNative(face->CreateNative(*this));
    CreateNatives(*this);
    face->SetTabChain(TabChain(*this));
  }
  open_ = true;
  SetVisible(true);
  // Once the window is seen (and its first-show event has run).
  if (first) FocusFirst();
}

void TForm::FocusFirst() {
  // The focus starts on the first control of the tab chain that can take it.
  for (TWinControl* control : TabChain(*this)) {
    if (control->CanFocus()) {
      control->SetFocus();
      return;
    }
  }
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
  // The start files are taken once the window is on the screen, so that a
  // message about one of them (a file that is no project, one that cannot
  // be read) comes over the window instead of before it.
  if (Face* face = CurrentFace()) {
    face->Post([this, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.expired()) TakeStartFiles();
    });
  } else {
    TakeStartFiles();
  }
}

void TForm::TakeStartFiles() {
  if (has_closed_) return;
  std::vector<std::string> start_files = std::move(start_files_);
  start_files_.clear();
  if (!start_files.empty() && !close_asked_) FilesDropped(start_files);
  takes_handed_ = true;
  std::vector<std::string> early = std::move(handed_early_);
  handed_early_.clear();
  if (!early.empty()) FilesHanded(early);
}

void TForm::FilesHanded(const std::vector<std::string>& paths) {
  if (has_closed_ || close_asked_) return;
  if (!takes_handed_) {
    handed_early_.insert(handed_early_.end(), paths.begin(), paths.end());
    return;
  }
  if (OnFilesHanded) RunHandler([&] { OnFilesHanded(paths); });
}

bool TForm::CloseQuery(TCloseFrom from) {
  // Once a close from outside has been told, every later request agrees.
  if (leaving_ || !OnCloseQuery) return true;
  bool may_close = from == TCloseFrom::kOutside;
  RunHandler([&] { may_close = OnCloseQuery(from) || from == TCloseFrom::kOutside; });
  if (from == TCloseFrom::kOutside) leaving_ = true;
  return may_close;
}

void TForm::FilesDropped(const std::vector<std::string>& paths) {
  if (OnDropFiles) RunHandler([&] { OnDropFiles(paths); });
}

void TForm::Closed() {
  if (!open_) return;
  open_ = false;
  has_closed_ = true;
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
    if (!stop->TakesFocus())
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

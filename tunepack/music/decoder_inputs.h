#pragma once
// The paths of a conversion as the outside programs can open them from
// their command lines (see platform/process/argument_path.h). Whenever a
// path reaches them unchanged the command lines hold it as it is. Otherwise
// a path goes in its short form; an MP3 without one reaching the programs
// (a volume without short names) is first copied into the program folder
// as .~guitar_<n>.mp3, a plain ASCII name, and that copy is deleted once the
// decoder is done with it, and in any case when the conversion ends.
#include <map>
#include <string>

#include "tunepack/music/outside_programs.h"

namespace tunepack {

class DecoderInputs {
 public:
  // folder: the program folder, with its trailing separator.
  DecoderInputs(const ProgramRunner& runner, const std::string& folder);
  ~DecoderInputs();  // deletes the copies still there
  DecoderInputs(const DecoderInputs&) = delete;
  DecoderInputs& operator=(const DecoderInputs&) = delete;

  // The program folder for the command lines, whole where the longest of
  // its files (guitar_11.wav) reaches the programs, else in its short form.
  // Where no form of it reaches them, the folder as it is: they fail, as for
  // any track they cannot convert.
  const std::string& Folder() const { return arg_folder_; }

  // Track n's MP3 for the decoder's command line.
  std::string Mp3(const std::string& mp3, int n);

  // The decoder of track n has ended: its copy, if one was made, goes.
  void Done(int n);
  // Every copy still there goes (the run is stopped).
  void DeleteCopies();

 private:
  const ProgramRunner& runner_;
  std::string folder_;
  std::string arg_folder_;
  bool folder_reaches_;
  std::map<int, std::string> copies_;
};

}  // namespace tunepack

#pragma once
// The transcript of a headless run: one event a line, its fields separated by tabs. A field's
// control characters (bytes below 32 and 127) and "%" are written as "%" and two hex digits, so
// a field never holds a tab or a line end and decodes back exactly; everything else, backslashes
// included, stays as it is.
//
//   script   <file>                                 the setup script or log the run reads
//   page     <n>  <title>
//   message  <kind>  <title>  <text>  <answer>  [<where>]
//                                                   kind: warning|error|information|confirmation;
//                                                   where: "<script>:<line>" of a failure that
//                                                   ended the run at a script line
//   status   <text>
//   progress <percent>
//   failed   <command word>  <what>  <reason>      an operation of the run that failed
//   open     <file>
//   exit     <code>
#include <initializer_list>
#include <string>
#include <string_view>

std::string EscapeTranscriptField(const std::string& field);
std::string DecodeTranscriptField(const std::string& field);
// One transcript line, ending with "\n".
std::string TranscriptLine(std::string_view event, std::initializer_list<std::string_view> fields);
// TranscriptLine into `line`, which it replaces: a writer of many lines reuses one buffer.
void WriteTranscriptLine(std::string& line, std::string_view event,
                         std::initializer_list<std::string_view> fields);

#pragma once
// The order in which a packed setup's files go into its payload.
#include <string>
#include <vector>

#include "payload/payload_writer.h"

// Puts `files` in the order a run of the script at `scriptPath` (among `files` as `scriptName`)
// first reads them: the script itself; then every file a line names after "$setupdir$", as the
// run meets the lines: [general]'s pages (license, readme), [initialization], [beforeinstall],
// each component's install section in the order [install] lists them, [finalization], and last
// [general]'s Finish options. Files no line names that way follow in the order they had. The
// payload is one stream cut into large blocks, and a read behind the last one starts its block
// over, so a setup whose files lie in the order its run reads them decodes each byte once.
void PutInReadOrder(const std::string& scriptPath, const std::string& scriptName,
                    std::vector<payload::FileToPack>& files);

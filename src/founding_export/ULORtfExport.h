#pragma once

// The founding document as editable RTF, written by code for each of the nine types: the
// header, the title and preamble, the chapters (a centred heading and the chapter's
// writer), place and date, signatures, countersignature and the closing brace. The export
// reads the model and never changes it.

#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding {
class TLétesítőOkirat;
class TBtTársaságiSzerződés;
class TKftTársaságiSzerződés;
class TEgyszemélyesKftAlapítóOkirat;
class TZrtAlapszabály;
class TEgyszemélyesZrtAlapszabály;
class TKKTTársaságiSzerződés;
class TEgyéniCégAlapítóOkirat;
class TVégrehajtóiIrodaAlapítóOkirat;
class TEszVégrehajtóiIrodaAlapítóOkirat;
} // namespace tv::founding

namespace tv::founding_export {

// Writes the RTF of the root's document element and asks where to save it; a null root,
// a root of no known type or one without its document element writes nothing and asks
// nothing. Raises what the save raises.
void ExportLoDocumentRtf(founding::TLétesítőOkirat *Root);

// The RTF of the root's document element into Lines; nothing for a null root or a type
// outside the nine.
void WriteLoDocumentRtf(founding::TLétesítőOkirat *Root, rtf::TLoRtfLines &Lines);

// The assemblers of the nine types.
void WriteBtLoRtf(founding::TBtTársaságiSzerződés *Document, rtf::TLoRtfLines &Lines);
void WriteKftLoRtf(founding::TKftTársaságiSzerződés *Document, rtf::TLoRtfLines &Lines);
void WriteEKftLoRtf(founding::TEgyszemélyesKftAlapítóOkirat *Document, rtf::TLoRtfLines &Lines);
void WriteZrtLoRtf(founding::TZrtAlapszabály *Document, rtf::TLoRtfLines &Lines);
void WriteEZrtLoRtf(founding::TEgyszemélyesZrtAlapszabály *Document, rtf::TLoRtfLines &Lines);
void WriteKktLoRtf(founding::TKKTTársaságiSzerződés *Document, rtf::TLoRtfLines &Lines);
void WriteEcLoRtf(founding::TEgyéniCégAlapítóOkirat *Document, rtf::TLoRtfLines &Lines);
void WriteVhiLoRtf(founding::TVégrehajtóiIrodaAlapítóOkirat *Document, rtf::TLoRtfLines &Lines);
void WriteEVhiLoRtf(founding::TEszVégrehajtóiIrodaAlapítóOkirat *Document, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN

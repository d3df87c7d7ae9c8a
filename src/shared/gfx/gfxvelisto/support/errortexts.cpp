/*
 * Maps framework error codes to fixed English texts for trace records. The code itself is the
 * index into the table, so the position of an entry carries its meaning and the numbers in the
 * comments are only a reading aid. A new text belongs at the end; one inserted or removed in the
 * middle shifts all the later ones. A forgotten comma does the same, since the compiler joins
 * neighbouring literals into one, which entry 14 uses on purpose.
 */
#include "support/errortexts.h"

#include <iterator>

namespace {

// clang-format off
constexpr const char* kTexts[] = {
    /*  0 */ "No Error",
    /*  1 */ "Method called with an invalid argument (API used in a wrong way, consult the API documentation)",
    /*  2 */ "RDF data cannot be read due to an invalid global version of the RDF stream",
    /*  3 */ "RDF data cannot be read due to an invalid catalog version (sepecific for the client)",
    /*  4 */ "RDF data cannot be read due to an invalid type version (inconsistent RDF data)",
    /*  5 */ "Memory allocation failed",
    /*  6 */ "RDF file cannot be opened",
    /*  7 */ "RDF file cannot be read",
    /*  8 */ "RDF file cannot be written",
    /*  9 */ "RDF file cannot be closed",
    /* 10 */ "Seeking within RDF file failed",
    /* 11 */ "Accessing RDF file without opening (API used in a wrong way, consult the API documentation)",
    /* 12 */ "File is already open (warning)",
    /* 13 */ "Flushing the file buffer failed",
    // One text in three literals, the last split inside a word on purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    /* 14 */ "Data cannot be written because it is out of the valid range (e.g. writing a dynamic length which is "
             "outside the limits defined by the RDF speci" "fication)",
    // NOLINTEND(bugprone-suspicious-missing-comma)
    /* 15 */ "Operation is not supported by this class (API used in a wrong way, consult the API documentation)",
    /* 16 */ "Unspecific error (internal error)",
    /* 17 */ "Trying to access RDF data of a wrong catalog type (API used in a wrong way, consult the API documentation)",
    /* 18 */ "End of RDF stream reached while reading data currupt or unknown RDF data within the stream.",
    /* 19 */ "The RDF configuration does not contain the catalog with the requested ID (e.g. optional catalog not defined)",
    /* 20 */ "The RDF configuration does not contain the parent catalog with the given ID (wrong RDF structure)",
    /* 21 */ "Catalog structure not well formed",
    /* 22 */ "RDF object not well formed (data member not initialized)",
    /* 23 */ "RDF object already initialized (wrong API usage)",
    /* 24 */ "RDF File not found",
    /* 25 */ "Values stored in the configuration data is not allowed (e.g. out of range, unsupported combination of values)",
    /* 26 */ "SysMsg send failed",
    /* 27 */ "Mavi failure",
    /* 28 */ "SysMsg send failed",
    /* 29 */ "Operation ignored for passive REDU node",
    /* 30 */ "No passive peer at all",
    /* 31 */ "Operation aborted",
    /* 32 */ "Wrong delta kind",
    /* 33 */ "Consistency check failed",
    /* 34 */ "Timeout for VANTOR API calls",
    /* 35 */ "Referenced object not found",
    /* 36 */ "Delta not supported. This occurs, when the Zelo adapter is not implemented.",
    /* 37 */ "Multiple delta objects exist for the same key",
    /* 38 */ "No delta information with the given key available",
    /* 39 */ "Orvet cannot start manager when adding or restarting managers",
    /* 40 */ "Orvet can't remove manager.",
    /* 41 */ "Orvet can't stop manager when restarting the manager to use new system configuration",
    /* 42 */ "Orvet cannot restore the old system configuration (for example, due to a file system error)",
    /* 43 */ "Delta was rejected because REDU recovery is running.",
    /* 44 */ "Merge succeeded partially, with postponed jobs",
    /* 45 */ "Porvane founds delta folders in the source project, in this case an Tesmer is required to execute the migration",
    /* 46 */ "REDU switch is currently running",
    /* 47 */ "Failed deletion of Delta directory",
    /* 48 */ "Failed writing deltaList (Delta registration)",
    /* 49 */ "The file is not an RDF file",
    /* 50 */ "Object not found in service",
    /* 51 */ "REDU swtich triggered, do not continue delta activation",
    /* 52 */ "Ignore RDF data",
    /* 53 */ "Connection between REDU peers disconnected",
    /* 54 */ "A manager stopped during Delta",
    /* 55 */ "Orvet detected an error during Delta",
    /* 56 */ "Delta Activation aborted because of mismatching software versions of the redundant hosts",
    /* 57 */ "Cannot access shared memory with wrong layout version",
    /* 58 */ "RDF catalog has been deleted during delta activation",
    /* 59 */ "System is running on limitted memory, delta activation will be aborted",
    /* 60 */ "System is running on limitted disk space, delta activation will be aborted",
    /* 61 */ "Service states catalogs are not migrated",
    /* 62 */ "Delta list file is locked",
};
// clang-format on

} // namespace

// The result points to a string literal: it is never null, stays valid for the whole run and must
// not be freed. The function allocates nothing and changes no state, so it can be called while
// another failure is being reported. A text does not always identify its code, as 26 and 28 read
// the same, so a record should carry the number too, as FrameworkFailure does.
const char* GetRdfFwErrorText(RdfFwError error) noexcept
{
    // The bound comes from the table, so it follows when texts are added. With entries 0 to 62,
    // code 62 gives the text about the locked delta list file and 63 gives the fallback. The
    // comparison is unsigned because std::size yields a std::size_t, so a negative code would turn
    // into a very large number and also end in the fallback instead of reading in front of the
    // table.
    return error < std::size(kTexts) ? kTexts[error] : "Unknown error.";
}

#pragma once

#include "rdf/entity/triggers.h"

/// A tag or a constant that a job or a script uses.
struct CRdfVantorReferencedObjects {
    CRdfFwSRef ReferencedObject;
    CRdfVantorReferencedObjectType ObjectType;
    CRdfVantorIOType IOType;
    CRdfFwString ScriptAlias;
    /// The catalogs of script modules are at version 1, so a script's constants lose this.
    CRdfFwVariant ConstantValue;

    static void Fields(auto& io, auto& object)
    {
        io(object.ReferencedObject, object.ObjectType, object.IOType, object.ScriptAlias);
        if (io.Version() >= 5)
            io.If(object.ObjectType == CRdfVantorReferencedObjectType::CONST_VALUE, object.ConstantValue);
    }
};

/// Runs a script or a function list when one of its triggers fires.
struct CRdfVantorJob final : rdf::DataItem<CRdfVantorJob, 0x1002> {
    std::uint32_t ObjectID = 0;
    std::vector<CRdfVantorReferencedObjects> ReferencedObjects;
    rdf::SharedList<CRdfVantorTrigger> Triggers;
    CRdfVantorJobActionType ActionType;
    CRdfFwVantorID ActionRef;
    CRdfFwSRef EnableControlTag;
    std::uint8_t EnableControlTagBitNumber = 0;
    bool DisabledAtStartup = false;
    std::int32_t SchedulerID = 0;

    using ReferencedObjectsEnumerator = rdf::Enumerator<&CRdfVantorJob::ReferencedObjects>;
    using TriggersEnumerator = rdf::Enumerator<&CRdfVantorJob::Triggers>;

    static void Fields(auto& io, auto& job)
    {
        io(job.ObjectID, job.ReferencedObjects, job.Triggers, job.ActionType, job.ActionRef, job.EnableControlTag,
           job.EnableControlTagBitNumber, job.DisabledAtStartup);
        io.Since(5, job.SchedulerID);
    }
};

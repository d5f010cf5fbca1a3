#pragma once

// Small element types of the request model that check one element's text against a
// field-value pattern: e-mail address, voting-right extent, EUID and sole-trader number.

#include "core/model/Utv4XMLGenerator.h"

namespace tv::request {

// An e-mail address.
class TEmailCím : public TtvParentedNodeHandler
{
public:
    TEmailCím(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

// A voting-right extent in percent: 100, or 0 to 99 with optional decimals. Shows its own
// error on its control.
class TSzavazatiJogTerjedelme : public TtvParentedNodeHandler
{
public:
    TSzavazatiJogTerjedelme(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

// A European unique identifier of a company, e.g. "HUOCCSZ.01-23-456789".
class TEUID : public TtvParentedNodeHandler
{
public:
    using TtvParentedNodeHandler::TtvParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// A sole trader's registry number: 1 to 19 digits.
class TEgyéniVállalkozóiNyilvántartásiSzám : public TtvParentedNodeHandler
{
public:
    TEgyéniVállalkozóiNyilvántartásiSzám(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position);

protected:
    void DoQueryState() override;
};

} // namespace tv::request

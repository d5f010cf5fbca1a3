#pragma once

// The small helpers through which the model-contract constructors build their children,
// one line per child in schema order. Private to the contract library.

#include "contract/Utv4SZM_XMLComplexTypes.h"

#include "core/model/UDocUtils.h"

using namespace Qt::StringLiterals;

namespace tv::contract::build {

template<typename T>
T *Child(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
{
    return new T(Parent, Name, Position);
}

inline TtvParentedInputNH *Input(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
{
    return Child<TtvParentedInputNH>(Parent, Name, Position);
}

inline TtvParentedNodeHandler *Plain(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
{
    return Child<TtvParentedNodeHandler>(Parent, Name, Position);
}

inline TDátum *Date(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
{
    return Child<TDátum>(Parent, Name, Position);
}

template<typename T>
TFelsorolás<T> *List(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position,
                     const QString &ItemName = AlrovatElementName())
{
    return new TFelsorolás<T>(Parent, Position, ItemName, Name);
}

// A numbered section whose sub-entries are "Alrovat" elements of class A.
template<typename A>
TRovat *Section(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position, bool Mandatory)
{
    return tvNew<TRovat>(Parent, Name, SZMAlrovatClass<A>(), Position, QString(), QString(), Mandatory);
}

// Mandatory with the message; the default message unless one is given, and no message
// for an empty one.
template<typename H>
H *Req(H *Handler, const QString &Message = DefaultMandatoryMessage())
{
    Handler->MakeMandatory(Message);
    return Handler;
}

inline const QString &NoMessage()
{
    static const QString empty;
    return empty;
}

// The messages that recur.
inline const QString SCímKötelező = u"A cím kitöltése kötelező."_s;
inline const QString SNévKötelező = u"A név megadása kötelező."_s;
inline const QString SSzemélyNévKötelező = u"A személy nevének magadása kötelező."_s;
inline const QString SSzemélyAnyjaNeveKötelező = u"A személy anyja nevének magadása kötelező."_s;
inline const QString STermészetesSzemélyKötelező = u"A természetes személy adatainak megadása kötelező."_s;
inline const QString SÖsszegKötelező = u"Az összeg megadása kötelező."_s;
inline const QString SSzövegesKötelező = u"A szöveges leírás megadása kötelező."_s;
inline const QString SPénznemKötelező = u"A pénznem megadása kötelező."_s;
inline const QString SMegnevezésKötelező = u"A megnevezés megadása kötelező."_s;
inline const QString SSzavazatszámKötelező = u"A szavazatszám megadása kötelező."_s;

} // namespace tv::contract::build

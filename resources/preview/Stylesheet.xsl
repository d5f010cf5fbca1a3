<?xml version="1.0" encoding="UTF-8"?>
<!-- The web preview of a request: the request's kind and company name, then every
     section under its number and title (taken from the section's own "rovat" and
     "fejléc" attributes, which the request model writes on every section), and below
     each the filled elements, labelled by their names split into words. Elements are
     matched by local name, so the form's namespace does not matter. This is the
     program's own rendering, not the registry's form. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="no"
              doctype-system="about:legacy-compat"/>

  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÖŐÚÜŰ'"/>
  <xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyzáéíóöőúüű'"/>

  <xsl:variable name="request" select="/*/*[contains(local-name(), 'Kérelem') or contains(local-name(), 'kérelem')][1]"/>
  <xsl:variable name="kind">
    <xsl:choose>
      <xsl:when test="local-name($request) = 'CégbejegyzésiKérelem'">Cégbejegyzési kérelem</xsl:when>
      <xsl:when test="local-name($request) = 'VáltozásbejegyzésiKérelem'">Változásbejegyzési kérelem</xsl:when>
      <xsl:when test="local-name($request) = 'NévfoglalásiKérelem'">Névfoglalási kérelem</xsl:when>
      <xsl:otherwise>Kérelem</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:variable name="company"
                select="normalize-space(($request/*[local-name() = 'Adatlap']/*[local-name() = 'Név'] | $request//*[@rovat = '2']//*[local-name() = 'Név'] | $request//*[local-name() = 'Névfoglalás']/*[local-name() = 'Név'])[normalize-space()][1])"/>

  <xsl:template match="/">
    <html lang="hu">
      <head>
        <title>
          <xsl:value-of select="$kind"/>
          <xsl:if test="$company != ''"> – <xsl:value-of select="$company"/></xsl:if>
        </title>
        <style>
          body { font-family: sans-serif; margin: 2em auto; max-width: 60em; color: #222; }
          h1 { font-size: 1.6em; margin-bottom: 0.2em; }
          .cegnev { font-size: 1.3em; font-weight: bold; margin: 0 0 0.6em 0; }
          .megjegyzes { color: #666; font-size: 0.9em; border-bottom: 1px solid #ccc; padding-bottom: 0.8em; }
          h2 { font-size: 1.3em; margin-top: 1.4em; border-bottom: 2px solid #9ab; }
          h3 { font-size: 1.1em; margin: 1.2em 0 0.4em 0; background: #eef3f7; padding: 0.2em 0.4em; }
          .csoport { margin: 0.3em 0 0.3em 1.2em; }
          .csoportnev { font-weight: bold; color: #456; }
          .adat { margin: 0.1em 0 0.1em 1.2em; }
          .cimke { color: #555; }
          .ures { color: #999; font-style: italic; margin-left: 1.2em; }
          .torolve { color: #a33; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="$kind"/></h1>
        <xsl:if test="$company != ''">
          <p class="cegnev"><xsl:value-of select="$company"/></p>
        </xsl:if>
        <p class="megjegyzes">A Tarvello saját előnézete a kérelem adatairól; nem a cégbírósági nyomtatvány képe.</p>
        <xsl:apply-templates select="/*/*"/>
      </body>
    </html>
  </xsl:template>

  <!-- A section: always shown, with its number and title. -->
  <xsl:template match="*[@fejléc or @rovat]" priority="2">
    <div class="rovat">
      <h3>
        <xsl:if test="normalize-space(@rovat) != ''">
          <xsl:value-of select="normalize-space(@rovat)"/>
          <xsl:text>. rovat</xsl:text>
          <xsl:if test="normalize-space(@fejléc) != ''"><xsl:text>: </xsl:text></xsl:if>
        </xsl:if>
        <xsl:value-of select="normalize-space(@fejléc)"/>
        <xsl:if test="normalize-space(@fejléc) = '' and normalize-space(@rovat) = ''">
          <xsl:call-template name="label"/>
        </xsl:if>
      </h3>
      <xsl:choose>
        <xsl:when test=".//text()[normalize-space()]">
          <xsl:apply-templates select="*"/>
        </xsl:when>
        <xsl:otherwise><p class="ures">Nincs kitöltve.</p></xsl:otherwise>
      </xsl:choose>
    </div>
  </xsl:template>

  <!-- A part that holds sections: a heading of its own. -->
  <xsl:template match="*[.//*[@fejléc or @rovat]]" priority="1">
    <h2><xsl:call-template name="label"/></h2>
    <xsl:apply-templates select="*"/>
  </xsl:template>

  <!-- Any other element: left out when it holds no value. -->
  <xsl:template match="*">
    <xsl:if test=".//text()[normalize-space()]">
      <xsl:choose>
        <xsl:when test="*">
          <div class="csoport">
            <div class="csoportnev">
              <xsl:call-template name="label"/>
              <xsl:if test="@Törölve = 'true'"> <span class="torolve"> (törölve)</span></xsl:if>
            </div>
            <xsl:apply-templates select="*"/>
          </div>
        </xsl:when>
        <xsl:otherwise>
          <div class="adat">
            <span class="cimke"><xsl:call-template name="label"/>: </span>
            <span class="ertek"><xsl:value-of select="."/></span>
          </div>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:if>
  </xsl:template>

  <xsl:template name="label">
    <xsl:choose>
      <xsl:when test="local-name() = 'Alrovat' and normalize-space(@sorszám) != ''">
        <xsl:value-of select="normalize-space(@sorszám)"/>
        <xsl:text>. alrovat</xsl:text>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="words">
          <xsl:with-param name="name" select="local-name()"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- "SzületésiIdő" becomes "Születési idő", "Alrovat_09_01" "Alrovat 09 01". -->
  <xsl:template name="words">
    <xsl:param name="name"/>
    <xsl:param name="prev" select="''"/>
    <xsl:if test="$name != ''">
      <xsl:variable name="c" select="substring($name, 1, 1)"/>
      <xsl:choose>
        <xsl:when test="$c = '_'"><xsl:text> </xsl:text></xsl:when>
        <xsl:when test="$prev != '' and contains($upper, $c) and contains($lower, $prev)">
          <xsl:text> </xsl:text>
          <xsl:value-of select="translate($c, $upper, $lower)"/>
        </xsl:when>
        <xsl:otherwise><xsl:value-of select="$c"/></xsl:otherwise>
      </xsl:choose>
      <xsl:call-template name="words">
        <xsl:with-param name="name" select="substring($name, 2)"/>
        <xsl:with-param name="prev" select="$c"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>

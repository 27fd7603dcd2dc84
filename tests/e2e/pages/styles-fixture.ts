// Representative markup of the three screens, class for class as the screens write it, without
// any script: the style tests lay it out at several widths and themes and read computed styles.
const svg = '<svg width="16" height="16" viewBox="0 0 24 24"><circle cx="12" cy="12" r="9" fill="none" stroke="currentColor"/></svg>';

const decoration = `
<div class="app">
  <header class="topbar">
    <div class="brand"><span class="brand-mark">✿</span><div><strong>KADRELLE</strong><small>ATELIER PHOTO</small></div></div>
    <button class="identity-entry">▦ Photos d’identité</button>
    <button class="identity-entry">❀ Faire-part mariage</button>
    <label class="project-name">Projet <input aria-label="Nom du projet" value="Mon image"></label>
    <div class="top-actions">
      <button class="ghost">${svg} Nouveau</button>
      <button class="ghost" title="Mode clair ou sombre">☾ Sombre</button>
      <button class="ghost">${svg} Ouvrir</button>
      <button class="ghost">${svg} Enregistrer</button>
      <span class="divider"></span>
      <button class="export">${svg} Exporter</button>
    </div>
  </header>
  <div class="toolbar">
    <div class="toolbar-group">
      <button class="tool-primary">${svg} Ajouter une photo</button>
      <button>${svg} Texte</button>
      <button>${svg} Ma décoration</button>
    </div>
    <span class="toolbar-separator"></span>
    <div class="toolbar-group">
      <label>Format <select><option>A4</option></select></label>
      <div class="segmented"><button class="active">▯ Portrait</button><button>▭ Paysage</button></div>
    </div>
    <span class="toolbar-separator"></span>
    <div class="toolbar-group">
      <label>Exporter en <select><option>PNG</option></select></label>
      <span class="dpi">300 DPI</span>
    </div>
    <div class="toolbar-right"><button>${svg}</button><button disabled>${svg}</button><button>${svg}</button></div>
  </div>
  <div class="workspace">
    <aside class="sidebar">
      <div class="sidebar-title"><span>BIBLIOTHÈQUE</span><p>Une touche personnelle pour chaque photo.</p></div>
      <div class="tabs"><button class="active">Cadres</button><button>Décorations</button><button>Fond</button></div>
      <div class="section-heading">Choisir un cadre <small>404 / 404</small></div>
      <input class="frame-search" type="search" placeholder="Rechercher un cadre…">
      <select class="category-select"><option>Tous</option></select>
      <div class="frame-stack">
        <div>Cadres superposés · <strong>2</strong></div><small>Le premier ajouté est le plus extérieur.</small>
        <button class="active">1. Roses · extérieur</button><button>2. Cadre uni</button>
        <button class="remove-frame">${svg} Supprimer le cadre sélectionné</button>
      </div>
      <div class="frame-edit-tools">
        <strong>${svg} Modifier le cadre choisi</strong>
        <button>${svg} Séparer en 8 parties</button><button>${svg} Garder les 4 coins</button>
        <button class="full-frame-button">${svg} Déplacer ou redimensionner le cadre entier</button>
        <p>Chaque partie devient mobile, redimensionnable et supprimable.</p>
      </div>
      <div class="frame-active-note"><p>Cadre personnalisé : cliquez sur une partie directement sur l’image.</p><button>Retirer les bords · garder 4 coins</button></div>
      <button class="import-more">${svg} Importer mon cadre transparent</button>
      <div class="section-heading extra">Cadres unis · couleur libre</div>
      <div class="solid-frame-choices"><button class="active" style="border-color:#c9a36b"></button><button style="border-color:#222"></button></div>
      <div class="asset-grid">
        <button class="asset-card no-frame selected"><span class="asset-thumb">Sans cadre</span><strong>Sans cadre</strong><small>Photo libre</small></button>
        <button class="asset-card"><span class="asset-thumb"><img alt=""></span><strong>Roses</strong><small>Classique</small></button>
      </div>
      <p class="sidebar-note">Cliquez sur une décoration.</p>
      <div class="colors"><button class="selected" style="background:#fff"></button><button style="background:#f3e1e6"></button></div>
      <label class="color-picker">Choisir une autre couleur <input type="color"></label>
      <button class="background-card"><img alt="">Lavande fleurie</button>
      <div class="sidebar-footer">✦ Les cadres et les images restent disponibles sans Internet.</div>
    </aside>
    <main class="stage">
      <div class="stage-top"><span class="breadcrumb">${svg} Votre espace de création</span><span>A4 · 210 × 297 mm · portrait</span></div>
      <div class="stage-scroll">
        <div class="paper-shell" style="width:min(530px, 84%);aspect-ratio:210 / 297;--paper-ratio:210 / 297">
          <canvas class="artboard erasing" width="210" height="297"></canvas>
          <button class="start-hint">${svg}<strong>Votre photo ici</strong><span>Ajouter une photo</span></button>
        </div>
      </div>
      <div class="stage-bottom"><span><i class="status-dot"></i>Cliquez sur « Ajouter une photo » pour commencer.</span>
        <div class="zoom"><button title="Réduire">${svg}</button><span>100 %</span><button title="Agrandir">${svg}</button></div></div>
    </main>
    <aside class="inspector">
      <div class="inspector-header"><span>VOTRE CRÉATION</span><p>Tout se manipule sur l’image</p></div>
      <div class="selection-title"><span class="selection-icon">${svg}</span><div><strong>Image / décoration</strong><small>Élément sélectionné</small></div></div>
      <p class="hint-line">${svg} Glissez pour déplacer.</p>
      <div class="photo-fit-actions"><div class="inspector-section">AJUSTEMENT À LA PAGE</div><button>Remplir toute la page</button><button>Afficher toute la photo</button><p>Proportions conservées.</p></div>
      <div class="eraser-controls"><div class="inspector-section">GOMME SUR L’IMAGE</div>
        <button class="eraser-toggle active">${svg} Gomme active</button>
        <div class="brush-choices"><button>Petite</button><button class="active">Moyenne</button><button>Grande</button></div>
        <p class="eraser-note">Frottez sur la décoration.</p><button class="reset-erasures">Restaurer les parties effacées</button></div>
      <div class="inspector-section">ACTIONS RAPIDES</div>
      <div class="action-grid"><button>${svg} Pivoter</button><button>${svg} Miroir</button><button class="danger">${svg} Supprimer</button><button>${svg} Devant</button></div>
      <button class="wide-action">Modifier le texte</button>
      <div class="font-row"><select><option>Georgia</option></select><input type="color"></div>
      <div class="font-size"><button>A−</button><button>A+</button></div>
      <div class="empty-inspector"><span class="empty-icon">✦</span><strong>À vous de créer</strong><p>Ajoutez une photo.</p></div>
      <div class="steps"><div><strong>01</strong> Importez votre photo</div><div><strong>02</strong> Choisissez un cadre</div></div>
      <div class="inspector-bottom"><strong>Conseil</strong> Une photo nette donne un meilleur résultat.</div>
    </aside>
  </div>
  <div class="modal-backdrop"><div class="modal"><button class="modal-close">${svg}</button><div class="modal-flower">✿</div>
    <h2>Créer une image en 4 étapes</h2><ol><li><strong>Ajouter une photo.</strong> Choisissez votre image.</li></ol>
    <button class="export">Commencer ${svg}</button></div></div>
</div>`;

const identity = `
<div class="identity-app">
  <header class="identity-header">
    <div class="identity-brand"><span class="identity-mark">▣</span><div><strong>Photos d’identité</strong><small>KADRELLE</small></div></div>
    <button class="identity-back">${svg} Kadrelle</button>
    <button class="identity-back">❀ Faire-part mariage</button>
    <div class="identity-header-right"><span>● 300 DPI · 1 cm de marge</span><button class="identity-export" disabled>${svg} PDF à imprimer</button></div>
  </header>
  <div class="identity-workspace">
    <aside class="identity-panel identity-left">
      <div class="identity-section-title">1 · VOTRE PHOTO</div>
      <button class="identity-import">${svg} Ajouter une photo</button>
      <p class="identity-small">Image source : 3000 × 2000 pixels</p>
      <div class="identity-section-title">2 · TAILLE DES PHOTOS</div>
      <label>Dimensions <select><option>4 × 4 cm</option></select></label>
      <div class="identity-dimensions"><label>Largeur (cm) <input class="identity-cm" inputmode="decimal" value="4"></label><label>Hauteur (cm) <input class="identity-cm" inputmode="decimal" value="4"></label></div>
      <div class="identity-section-title">3 · PAPIER</div>
      <div class="identity-orientation"><button class="active">▯ Portrait</button><button>▭ Paysage</button></div>
      <div class="identity-section-title">4 · NOMBRE ET PLACEMENT</div>
      <div class="identity-counter"><button>${svg}</button><strong>24</strong><button disabled>${svg}</button></div>
      <button class="identity-fill">Remplir la feuille (24 max.)</button>
      <div class="identity-placement"><button class="active">Déplacer l’ensemble</button><button>Une photo</button><button>Recadrer le visage</button></div>
      <button class="identity-reset">Recentrer les photos</button>
      <div class="identity-margin"><strong>Retrait de sécurité : 1 cm</strong>Sur les quatre côtés.</div>
    </aside>
    <main class="identity-stage">
      <div class="identity-stage-title"><span>${svg} Aperçu de la feuille</span><span>A4 · 210 × 297 mm</span></div>
      <div class="identity-preview-scroll">
        <div class="identity-paper" style="width:420px;aspect-ratio:210 / 297">
          <canvas class="can-pan" width="840" height="1188"></canvas>
          <button class="identity-empty">${svg}<strong>Ajouter votre photo</strong><small>La feuille se remplira automatiquement</small></button>
        </div>
      </div>
      <div class="identity-stage-footer"><span>Ajoutez une photo pour préparer votre feuille d’identité.</span><span>4 colonnes × 6 lignes possibles · 24 placées</span></div>
    </main>
    <aside class="identity-panel identity-right">
      <div class="identity-section-title">AMÉLIORER LA PHOTO</div>
      <p class="identity-note">Les réglages s’appliquent à toutes les copies.</p>
      <div class="identity-slider"><label><span>${svg} Luminosité</span><strong>100%</strong></label><input type="range" min="60" max="150"></div>
      <button class="identity-reset">${svg} Réinitialiser les améliorations</button>
      <div class="identity-section-title identity-output-title">CONTOURS DES PHOTOS</div>
      <label class="identity-checkbox"><input type="checkbox" checked> Afficher un contour personnalisable</label>
      <label>Couleur <input class="identity-frame-color" type="color"></label>
      <div class="identity-print-note">${svg}<span>Export à 300 DPI.</span></div>
      <div class="identity-quality">La photo source risque d’être moins nette.</div>
      <div class="identity-error">Ces dimensions ne tiennent pas sur ce papier.</div>
    </aside>
  </div>
</div>`;

const wedding = `
<div class="wedding-app">
  <header class="wedding-header">
    <div class="wedding-brand"><span class="wedding-brand-icon">❀</span><div><strong>Faire-part de mariage</strong><small>MADAGASCAR</small></div></div>
    <nav><button>${svg} Décoration</button><button>Photos d’identité</button></nav>
    <div class="wedding-top-actions"><button>${svg} Ouvrir</button><button>${svg} Enregistrer</button><button class="wedding-export">${svg} Exporter</button></div>
  </header>
  <div class="wedding-toolbar">
    <label>Papier <select><option>A5</option></select></label>
    <div class="wedding-orientation"><button class="active">▯ Portrait</button><button>▭ Paysage</button></div>
    <label>Export <select><option>PDF</option></select></label><span>300 DPI</span>
    <div class="wedding-undo"><button disabled>${svg}</button><button disabled>${svg}</button></div>
  </div>
  <div class="wedding-workspace">
    <aside class="wedding-library">
      <div class="wedding-sidebar-heading">CRÉER VOTRE FAIRE-PART<p>Modifiez le contenu et la décoration.</p></div>
      <div class="wedding-tabs"><button class="active">Textes</button><button>Bordures</button><button>Fond</button><button>Décor</button></div>
      <div class="wedding-template-buttons"><button>Modèle français</button><button>Modely malagasy</button></div>
      <p class="wedding-small">Chaque ligne est indépendante.</p>
      <div class="wedding-line-list">
        <div class="wedding-line active"><span>1</span><input aria-label="Ligne 1" value="Nous avons la joie"><button title="Supprimer cette ligne">${svg}</button></div>
        <div class="wedding-line"><span>2</span><input aria-label="Ligne 2" value="de vous annoncer"><button title="Supprimer cette ligne">${svg}</button></div>
      </div>
      <button class="wedding-add">${svg} Ajouter une ligne</button>
      <div class="wedding-search">${svg}<input placeholder="Chercher une bordure…"></div>
      <select class="wedding-category"><option>Toutes</option></select>
      <div class="wedding-border-grid"><button class="active"><span class="wedding-border-thumb"><img alt=""></span><span>Dentelle dorée</span></button><button><span class="wedding-border-thumb"></span><span>Aucune</span></button></div>
      <button class="wedding-remove-bg">Supprimer les parties détachées du cadre</button>
      <label>Couleur du cadre uni <input class="wedding-color" type="color"></label>
      <div class="wedding-detach"><button>Bordure entière mobile</button><button>Séparer en 8 parties</button><button>Garder 4 coins mobiles</button></div>
      <div class="wedding-swatches"><button class="active" style="background:#fffdf8"></button><button style="background:#f6efe6"></button></div>
    </aside>
    <main class="wedding-stage">
      <div class="wedding-stage-heading"><span>${svg} Prévisualisation instantanée</span><span>A5 · 148 × 210 mm</span></div>
      <div class="wedding-stage-scroll">
        <div class="wedding-paper" style="width:360px;aspect-ratio:148 / 210"><canvas width="148" height="210"></canvas></div>
      </div>
      <div class="wedding-stage-footer"><span>Modèle appliqué.</span><span>PDF · JPEG · PNG · WebP</span></div>
    </main>
    <aside class="wedding-properties">
      <div class="wedding-sidebar-heading">PERSONNALISATION<p>Choisissez un texte ou un décor sur la page.</p></div>
      <div class="wedding-selected">${svg} Ligne de texte</div>
      <label>Texte de cette ligne <textarea rows="3">Nous avons la joie</textarea></label>
      <div class="wedding-style-row"><button class="active">Gras</button><button>Gauche</button><button class="active">Centre</button><button>Droite</button></div>
      <div class="wedding-eraser"><div>${svg} RETOUCHER SUR LA PAGE</div><button class="active">Gomme active · terminer</button>
        <div class="wedding-brush"><button>Petite</button><button class="active">Moyenne</button><button>Grande</button></div><p>Frottez sur l’image.</p></div>
      <div class="wedding-actions"><button>${svg} Pivoter</button><button>${svg} Dupliquer</button><button class="danger">${svg} Supprimer</button></div>
      <div class="wedding-empty"><span>❀</span><strong>Votre faire-part</strong><p>Toutes les lignes sont modifiables.</p></div>
      <div class="wedding-tip">Pour imprimer aux dimensions choisies, exportez le PDF.</div>
    </aside>
  </div>
</div>`;

/** The three screens side by side as `App` mounts them; `shown` picks the visible one. */
export function screensMarkup(shown: 'decoration' | 'identite' | 'mariage' | 'all' = 'all'): string {
  const block = (mode: string, html: string) =>
    `<div style="display:${shown === 'all' || shown === mode ? 'block' : 'none'}">${html}</div>`;
  return block('decoration', decoration) + block('identite', identity) + block('mariage', wedding);
}

import { ChevronDown, X } from 'lucide-react';

const steps = [
  ['Ajouter une photo.', ' Choisissez votre image ou glissez-la directement sur la page.'],
  [
    'Choisir un cadre.',
    ' 404 cadres dans 43 univers sont disponibles hors ligne. Utilisez la recherche et les catégories pour choisir.',
  ],
  [
    'Décorer.',
    ' Cliquez sur un élément, glissez-le, tirez ses coins et utilisez la poignée ronde pour le tourner. Double-cliquez sur un texte pour le changer. Pour personnaliser un cadre, utilisez « Cadre entier », « Séparer en 8 parties » ou « Garder les 4 coins », puis déplacez ou supprimez les morceaux. La gomme retire une zone en frottant sur l’image.',
  ],
  [
    'Exporter.',
    ' Choisissez un format de papier, portrait ou paysage, puis PNG, JPEG, WebP ou PDF. L’export se fait à 300 DPI.',
  ],
] as const;

export function Help({ onClose }: { onClose(): void }) {
  return (
    <div className="modal-backdrop" onClick={onClose}>
      <div className="modal" role="dialog" aria-modal="true" onClick={(e) => e.stopPropagation()}>
        <button type="button" className="modal-close" aria-label="Fermer" onClick={onClose}>
          <X size={20} />
        </button>
        <div className="modal-flower">✿</div>
        <h2>Créer une image en 4 étapes</h2>
        <ol>
          {steps.map(([title, text]) => (
            <li key={title}>
              <b>{title}</b>
              {text}
            </li>
          ))}
        </ol>
        <p>
          Raccourcis : Ctrl+Z annuler, Ctrl+Y rétablir, Suppr retirer l’élément sélectionné. Enregistrez votre projet pour le
          modifier plus tard.
        </p>
        <button type="button" className="export" onClick={onClose}>
          Commencer <ChevronDown size={16} />
        </button>
      </div>
    </div>
  );
}

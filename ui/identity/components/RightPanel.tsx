import { Printer, RotateCcw, SlidersHorizontal, Sun, ZoomIn } from 'lucide-react';
import type { ReactNode } from 'react';
import type { ExportFormat } from '../../shell/exportService';
import { lowDpiWarning, type OutlineStyle, type PhotoAdjustments } from '../model/adjustments';
import type { IdentityState } from '../useIdentity';
import Slider from './Slider';

type Row = [keyof PhotoAdjustments, ReactNode, string, number, number, number, (v: number) => string];

const percent = (v: number) => `${v}%`;
const adjustmentRows: Row[] = [
  ['brightness', <Sun size={15} />, 'Luminosité', 60, 150, 1, percent],
  ['contrast', <SlidersHorizontal size={15} />, 'Contraste', 60, 160, 1, percent],
  ['saturation', null, 'Saturation', 0, 170, 1, percent],
  ['warmth', null, 'Température', -40, 40, 1, (v) => (v > 0 ? `+${v}` : `${v}`)],
  ['sharpness', null, 'Netteté', 0, 80, 1, percent],
  ['zoom', <ZoomIn size={15} />, 'Cadrage', 1, 2.2, 0.01, (v) => `${Math.round(v * 100)}%`],
];

const outlineStyles: [OutlineStyle, string][] = [
  ['simple', 'Ligne simple'],
  ['double', 'Ligne double'],
  ['coins', 'Quatre coins'],
];

const formats: [ExportFormat, string][] = [
  ['pdf', 'PDF à imprimer'],
  ['png', 'PNG'],
  ['jpeg', 'JPEG'],
  ['webp', 'WebP'],
];

function OutlineSection({ identity }: { identity: IdentityState }) {
  const { outline, changeOutline } = identity;
  return (
    <>
      <div className="identity-section-title identity-output-title">CONTOURS DES PHOTOS</div>
      <label className="identity-checkbox">
        <input type="checkbox" checked={outline.enabled} onChange={(e) => changeOutline({ enabled: e.target.checked })} />
        Afficher un contour personnalisable
      </label>
      {outline.enabled && (
        <>
          <label>
            Style
            <select value={outline.style} onChange={(e) => changeOutline({ style: e.target.value as OutlineStyle })}>
              {outlineStyles.map(([value, text]) => (
                <option key={value} value={value}>
                  {text}
                </option>
              ))}
            </select>
          </label>
          <label>
            Couleur
            <input type="color" className="identity-frame-color" value={outline.color}
              onChange={(e) => changeOutline({ color: e.target.value })} />
          </label>
          <Slider label="Épaisseur" shown={`${outline.width.toFixed(1)} mm`} min={0.1} max={1.5} step={0.1}
            value={outline.width} onChange={(width) => changeOutline({ width })} />
        </>
      )}
      <p className="identity-small">Ces contours restent sobres pour les photos d’identité.</p>
    </>
  );
}

export default function RightPanel({ identity }: { identity: IdentityState }) {
  const { adjustments, setAdjustment, resetAdjustments, exportFormat, setExportFormat, sourcePhoto, dpi, capacityMax } = identity;
  return (
    <aside className="identity-panel identity-right">
      <div className="identity-section-title">AMÉLIORER LA PHOTO</div>
      <p className="identity-note">
        Les réglages s’appliquent à toutes les copies. Choisissez « Recadrer le visage » à gauche pour déplacer la photo dans chaque cadre.
      </p>
      {adjustmentRows.map(([field, icon, label, min, max, step, shown]) => (
        <Slider key={field} icon={icon} label={label} shown={shown(adjustments[field])} min={min} max={max} step={step}
          value={adjustments[field]} onChange={(v) => setAdjustment(field, v)} />
      ))}
      <button type="button" className="identity-reset" onClick={resetAdjustments}>
        <RotateCcw size={15} /> Réinitialiser les améliorations
      </button>
      <OutlineSection identity={identity} />
      <div className="identity-section-title identity-output-title">IMPRESSION ET EXPORT</div>
      <label>
        Type de fichier
        <select value={exportFormat} onChange={(e) => setExportFormat(e.target.value as ExportFormat)}>
          {formats.map(([value, text]) => (
            <option key={value} value={value}>
              {text}
            </option>
          ))}
        </select>
      </label>
      <div className="identity-print-note">
        <Printer size={19} />
        <span>
          Export à 300 DPI. Lors de l’impression, choisissez <strong>taille réelle / 100 %</strong>.
        </span>
      </div>
      {sourcePhoto && dpi < lowDpiWarning && (
        <div className="identity-quality">
          La photo source risque d’être moins nette à cette taille ({dpi} DPI effectifs).
        </div>
      )}
      {capacityMax === 0 && (
        <div className="identity-error">
          Ces dimensions ne tiennent pas sur ce papier avec les retraits de 1 cm. Choisissez un papier plus grand ou réduisez la photo.
        </div>
      )}
    </aside>
  );
}
